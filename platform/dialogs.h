// Dialog boxes made from templates, the calls on their controls, and the message box.
#pragma once

#include "platform/messages.h"
#include "platform/styles.h"

#include <optional>
#include <vector>

// Answers whether it took the message, and leaves the message's result in DWL_MSGRESULT. To
// WM_INITDIALOG and the WM_CTLCOLOR messages it answers with the result itself.
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A DIALOG or DIALOGEX resource as it is loaded.
struct DLGTEMPLATE;

constexpr const WCHAR* WC_DIALOG = u"#32770";

// The window longs of a dialog.
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_DLGPROC = DWL_MSGRESULT + sizeof(LRESULT);
constexpr int DWL_USER = DWL_DLGPROC + sizeof(DLGPROC);

constexpr UINT MB_OK = 0x00000;
constexpr UINT MB_YESNO = 0x00004;
constexpr UINT MB_ICONERROR = 0x00010;
constexpr UINT MB_TOPMOST = 0x40000;

// The value given to EndDialog, or -1 when the dialog cannot be made.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND owner,
                                DLGPROC procedure, LPARAM parameter);
HWND CreateDialogIndirectParamW(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM parameter);
BOOL EndDialog(HWND dialog, INT_PTR result);

// Dispatches a key meant for the dialog or one of its descendants, or moves the focus with it.
BOOL IsDialogMessageW(HWND dialog, MSG* message);

// The pixels of four dialog units across in the low word, and of eight down in the high word.
LONG GetDialogBaseUnits();

struct DialogItemPlace {
    int id;
    RECT rect; // in pixels
};

// Where a template puts its controls; none if it is missing or cut short.
std::optional<std::vector<DialogItemPlace>> ReadDialogItemPlaces(const DLGTEMPLATE* dialogTemplate);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
UINT GetDlgItemTextW(HWND dialog, int id, WCHAR* buffer, int capacity);
BOOL SetDlgItemTextW(HWND dialog, int id, const WCHAR* text);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkedId);

// The controls of child dialogs count as the dialog's own.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// IDOK, IDYES or IDNO, which are also the ids of the buttons. Cancelling answers IDOK or IDNO.
int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type);
