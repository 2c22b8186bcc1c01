// The list view with its header, and the tab control. Their notifications reach the parent as
// WM_NOTIFY.
#pragma once

#include "platform/controls.h"
#include "platform/windowing.h"

// Has no effect: the controls come in one look.
constexpr UINT CCM_SETVERSION = 0x2007;

constexpr UINT NM_CLICK = 0U - 2;
constexpr UINT NM_RETURN = 0U - 4;
constexpr UINT NM_KILLFOCUS = 0U - 8;

// Would let a parent forbid tap-and-hold, which none of these controls recognises.
constexpr UINT NM_RECOGNIZEGESTURE = 0U - 50;

constexpr const WCHAR* WC_LISTVIEW = u"SysListView32";

constexpr UINT LVM_GETITEMRECT = 0x100E; // for tests
constexpr UINT LVM_ENSUREVISIBLE = 0x1013;
constexpr UINT LVM_GETCOLUMNWIDTH = 0x101D;
constexpr UINT LVM_SETCOLUMNWIDTH = 0x101E;
constexpr UINT LVM_SETITEMSTATE = 0x102B; // of every row when wParam is -1
constexpr UINT LVM_GETSELECTIONMARK = 0x1042;
constexpr UINT LVM_INSERTITEMW = 0x104D; // an empty row
constexpr UINT LVM_INSERTCOLUMNW = 0x1061;
constexpr UINT LVM_GETITEMTEXTW = 0x1073; // for tests
constexpr UINT LVM_SETITEMTEXTW = 0x1074;

constexpr UINT LVN_KEYDOWN = 0U - 155;

constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;

struct LVITEMW {
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    WCHAR* pszText;
    int cchTextMax;
};

constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;

constexpr int LVCFMT_CENTER = 2;

struct LVCOLUMNW {
    UINT mask;
    int fmt;
    int cx;
    const WCHAR* pszText;
};

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
};

// To a list view's header, which is its first child: answers the header's place along the top of
// `prc`, and leaves the rest there.
constexpr UINT HDM_LAYOUT = 0x1205;

struct WINDOWPOS {
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

struct HDLAYOUT {
    RECT* prc;
    WINDOWPOS* pwpos;
};

constexpr const WCHAR* WC_TABCONTROL = u"SysTabControl32";

constexpr UINT TCM_GETITEMCOUNT = 0x1304;
constexpr UINT TCM_DELETEITEM = 0x1308;
constexpr UINT TCM_DELETEALLITEMS = 0x1309;
constexpr UINT TCM_GETITEMRECT = 0x130A; // for tests
constexpr UINT TCM_GETCURSEL = 0x130B;
constexpr UINT TCM_SETCURSEL = 0x130C;
constexpr UINT TCM_GETITEMW = 0x133C;
constexpr UINT TCM_INSERTITEMW = 0x133E;

constexpr UINT TCN_SELCHANGE = 0U - 551;
constexpr UINT TCN_SELCHANGING = 0U - 552; // a parent that answers TRUE keeps the present tab

constexpr UINT TCIF_TEXT = 0x0001;

struct TCITEMW {
    UINT mask;
    WCHAR* pszText;
    int cchTextMax;
};
