// The bar along the bottom of the screen: picture buttons, or the captions of the two soft keys.
// It belongs to a top-level window, is shown while that is the active one, and ends with it.
#pragma once

#include "platform/styles.h"
#include "platform/types.h"

struct SHMENUBARINFO {
    DWORD cbSize;
    HWND hwndParent; // receives the buttons' WM_COMMAND
    DWORD dwFlags;
    UINT nToolBarId; // an RT_RCDATA resource
    HINSTANCE hInstRes;
    int nBmpId; // the buttons' pictures side by side, on magenta
    int cBmpImages;
    HWND hwndMB; // filled in by the call
};

BOOL SHCreateMenuBar(SHMENUBARINFO* info);

// These name a button by its command in wParam.
constexpr UINT TB_ENABLEBUTTON = 0x0401;
constexpr UINT TB_CHECKBUTTON = 0x0402;
constexpr UINT TB_HIDEBUTTON = 0x0404;
constexpr UINT TB_ISBUTTONHIDDEN = 0x040C;
constexpr UINT TB_GETSTATE = 0x0412;       // -1 when there is no such button
constexpr UINT TB_COMMANDTOINDEX = 0x0419; // likewise

// These name it by its index.
constexpr UINT TB_DELETEBUTTON = 0x0416;
constexpr UINT TB_GETBUTTON = 0x0417;
constexpr UINT TB_GETITEMRECT = 0x041D; // for tests
constexpr UINT TB_SETBUTTONINFOW = 0x0440;

// Answers the popup menu of the button whose command is in lParam.
constexpr UINT SHCMBM_GETSUBMENU = 0x0591;

constexpr DWORD TBIF_TEXT = 0x0002;

struct TBBUTTON {
    int idCommand;
};

struct TBBUTTONINFOW {
    UINT cbSize;
    DWORD dwMask;
    WCHAR* pszText;
    int cchText;
};
