// Property sheets: a dialog of several pages, chosen by tabs or, as a wizard, gone through in turn.
// A page is a child dialog that is made when it is first shown and kept from then on.
#pragma once

#include "platform/dialogs.h"

struct PROPSHEETPAGE;

// Asked before the page's dialog is made; answering 0 forbids it.
constexpr UINT PSPCB_CREATE = 2;
using PFNPSPCALLBACK = UINT (*)(HWND window, UINT message, PROPSHEETPAGE* page);

constexpr DWORD PSP_USEICONID = 0x0004;
constexpr DWORD PSP_USETITLE = 0x0008; // rather than the template's caption
constexpr DWORD PSP_USECALLBACK = 0x0080;

// The page's WM_INITDIALOG carries the sheet's copy of this. Texts may be string resource numbers.
struct PROPSHEETPAGE {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    const WCHAR* pszTemplate;
    const WCHAR* pszIcon;
    const WCHAR* pszTitle;
    DLGPROC pfnDlgProc;
    LPARAM lParam;
    PFNPSPCALLBACK pfnCallback;
};

constexpr UINT PSCB_INITIALIZED = 1; // the sheet has its controls, but no page yet
constexpr UINT PSCB_GETVERSION = 3;  // would choose a look; this device has one and does not ask
using PFNPROPSHEETCALLBACK = int (*)(HWND sheet, UINT message, LPARAM lParam);

constexpr DWORD PSH_PROPSHEETPAGE = 0x0008; // required: pages are given as records
constexpr DWORD PSH_WIZARD = 0x0020;
constexpr DWORD PSH_USEPSTARTPAGE = 0x0040;
constexpr DWORD PSH_USECALLBACK = 0x0100;
constexpr DWORD PSH_MODELESS = 0x0400;
constexpr DWORD PSH_MAXIMIZE = 0x2000; // fills the screen, rather than fitting the largest page

struct PROPSHEETHEADER {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    HINSTANCE hInstance;
    const WCHAR* pszCaption;
    UINT nPages;
    UINT nStartPage;
    const WCHAR* pStartPage; // a page's title
    const PROPSHEETPAGE* ppsp;
    PFNPROPSHEETCALLBACK pfnCallback;
};

constexpr INT_PTR ID_PSRESTARTWINDOWS = 2;
constexpr INT_PTR ID_PSREBOOTSYSTEM = 3;

// A modal sheet gives 0 when it is cancelled, otherwise 1 or the restart that a page asked for. A
// modeless one gives its window, which is hidden and has no current page once the user is done, and
// is the caller's to destroy. Failure gives -1.
INT_PTR PropertySheetW(const PROPSHEETHEADER* header);

// These name a page by the lParam of its record or, when their lParam is 0, by its index in wParam.
constexpr UINT PSM_SETCURSEL = 0x0465;
constexpr UINT PSM_REMOVEPAGE = 0x0466;

// These name it by its window in wParam. Apply is enabled while any page is changed.
constexpr UINT PSM_CHANGED = 0x0468;
constexpr UINT PSM_UNCHANGED = 0x046D;

constexpr UINT PSM_RESTARTWINDOWS = 0x0469;
constexpr UINT PSM_REBOOTSYSTEM = 0x046A;
constexpr UINT PSM_CANCELTOCLOSE = 0x046B;
constexpr UINT PSM_QUERYSIBLINGS = 0x046C; // passed to the pages until one answers other than 0
constexpr UINT PSM_APPLY = 0x046E;
constexpr UINT PSM_SETWIZBUTTONS = 0x0470;
constexpr UINT PSM_PRESSBUTTON = 0x0471;
constexpr UINT PSM_SETCURSELID = 0x0472; // names the page by its template in lParam
constexpr UINT PSM_GETTABCONTROL = 0x0474;
constexpr UINT PSM_ISDIALOGMESSAGE = 0x0475;
constexpr UINT PSM_GETCURRENTPAGEHWND = 0x0476;
constexpr UINT PSM_SETTITLEW = 0x0478;
constexpr UINT PSM_SETFINISHTEXTW = 0x0479;

// In PSM_SETTITLEW's wParam: makes the title "Properties for" the text.
constexpr WPARAM PSH_PROPTITLE = 0x0001;

constexpr LPARAM PSWIZB_BACK = 0x0001;
constexpr LPARAM PSWIZB_NEXT = 0x0002;
constexpr LPARAM PSWIZB_FINISH = 0x0004;

constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
constexpr int PSBTN_HELP = 6;

// A page answers these with 0 to agree, with -1 to refuse, or with the template of the page to go
// to instead. A page that refuses to become active is passed over.
constexpr UINT PSN_SETACTIVE = 0U - 200;
constexpr UINT PSN_WIZBACK = 0U - 206;
constexpr UINT PSN_WIZNEXT = 0U - 207;

// Any answer to these but 0 refuses.
constexpr UINT PSN_KILLACTIVE = 0U - 201;
constexpr UINT PSN_APPLY = 0U - 202;
constexpr UINT PSN_WIZFINISH = 0U - 208;
constexpr UINT PSN_QUERYCANCEL = 0U - 209;

constexpr UINT PSN_RESET = 0U - 203;
constexpr UINT PSN_HELP = 0U - 205;

// The answers to PSN_APPLY. With PSNRET_INVALID the sheet also turns to the page that refused.
constexpr LRESULT PSNRET_NOERROR = 0;
constexpr LRESULT PSNRET_INVALID = 1;
constexpr LRESULT PSNRET_INVALID_NOCHANGEPAGE = 2;
