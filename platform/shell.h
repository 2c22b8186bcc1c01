// The shell's services to a program: the top bar, full-screen dialogs, the input panel and
// tap-and-hold. The menu bar is in menu_bar.h.
#pragma once

#include "platform/messages.h"

// The extra controls of a device serve its on-screen keyboard. Text comes from a real one here, so
// there are none, and every class that a program can use is registered from the start.
BOOL SHInitExtraControls();

void SHShowOutOfMemory(HWND owner, UINT flags);

constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;

// This and the next two hold while the window is the active one, and fail for one that cannot be.
BOOL SHFullScreen(HWND window, DWORD state);

constexpr DWORD SHDB_SHOW = 0x0001;
constexpr DWORD SHDB_HIDE = 0x0002;

// The top bar's OK button sends the window IDOK.
BOOL SHDoneButton(HWND window, DWORD state);
BOOL SHSetNavBarText(HWND window, const WCHAR* text);

constexpr DWORD SHIDIM_FLAGS = 0x0001;
constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
constexpr DWORD SHIDIF_SIPDOWN = 0x0008;

struct SHINITDLGINFO {
    DWORD dwMask;
    HWND hDlg;
    DWORD dwFlags;
};

BOOL SHInitDialog(const SHINITDLGINFO* info);

// WM_SETTINGCHANGE carries one of these when the input panel moves or the screen turns.
constexpr UINT SPI_SETSIPINFO = 224;
constexpr UINT SETTINGCHANGE_RESET = 0x3002;

struct SHACTIVATEINFO {
    DWORD cbSize;
    BOOL fSipUp; // when the window was last deactivated
};

// The first brings back the input panel that the window had up; the second fits the window to what
// the bars and the panel leave of the screen.
BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info,
                        DWORD flags);
BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);

constexpr UINT SPI_GETSIPINFO = 225;
constexpr DWORD SIPF_OFF = 0;

struct SIPINFO {
    DWORD cbSize;
    RECT rcVisibleDesktop;
};

enum SIPSTATE { SIP_UP = 0, SIP_FORCEDOWN = 2 };

BOOL SHSipInfo(UINT action, UINT parameter, void* info, UINT flags);
BOOL SHSipPreference(HWND window, SIPSTATE state);
BOOL SipShowIM(DWORD state);

constexpr DWORD SHRG_RETURNCMD = 0x0001;
constexpr DWORD SHRG_LONGDELAY = 0x0008;
constexpr UINT GN_CONTEXTMENU = 1000;

struct SHRGINFO {
    DWORD cbSize;
    HWND hwndClient;
    POINT ptDown;
    DWORD dwFlags;
};

struct NMRGINFO {
    NMHDR hdr;
    POINT ptAction;
};

// Waits until the stylus lifts or moves away, which gives 0, or has been held: GN_CONTEXTMENU.
// The answer is only ever returned, so SHRG_RETURNCMD is required.
DWORD SHRecognizeGesture(const SHRGINFO* info);

constexpr DWORD NIM_ADD = 0;
constexpr DWORD NIM_MODIFY = 1;
constexpr DWORD NIM_DELETE = 2;
constexpr UINT NIF_MESSAGE = 0x0001;
constexpr UINT NIF_ICON = 0x0002;

struct NOTIFYICONDATA {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
};

// The icons lie in the top bar. A tap on one posts its message, with the id and the stylus message.
BOOL Shell_NotifyIcon(DWORD action, const NOTIFYICONDATA* data);
