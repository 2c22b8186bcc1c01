// Window and control styles and the standard command ids. These are macros because resource
// scripts use them as well as code.
#pragma once

#define WS_TABSTOP 0x00010000
#define WS_GROUP 0x00020000
#define WS_HSCROLL 0x00100000
#define WS_VSCROLL 0x00200000
#define WS_DLGFRAME 0x00400000
#define WS_BORDER 0x00800000
#define WS_CAPTION 0x00C00000
#define WS_CLIPCHILDREN 0x02000000
#define WS_DISABLED 0x08000000
#define WS_VISIBLE 0x10000000
#define WS_CHILD 0x40000000
#define WS_POPUP 0x80000000

#define WS_EX_TOPMOST 0x00000008
#define WS_EX_NOACTIVATE 0x08000000

#define DS_SETFONT 0x0040
#define DS_CONTROL 0x0400
#define DS_CENTER 0x0800

#define SS_RIGHT 0x0002
#define SS_ICON 0x0003
#define SS_BITMAP 0x000E
#define SS_NOPREFIX 0x0080
#define SS_NOTIFY 0x0100

#define BS_DEFPUSHBUTTON 0x0001
#define BS_AUTOCHECKBOX 0x0003
#define BS_AUTORADIOBUTTON 0x0009
#define BS_OWNERDRAW 0x000B
#define BS_NOTIFY 0x4000

#define LBS_NOTIFY 0x0001
#define LBS_OWNERDRAWFIXED 0x0010

#define CBS_DROPDOWN 0x0002
#define CBS_DROPDOWNLIST 0x0003

#define LVS_REPORT 0x0001
#define LVS_TYPEMASK 0x0003
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000

#define TCS_BOTTOM 0x0002

// The controls do what these ask for in any case.
#define ES_AUTOHSCROLL 0x0080
#define LBS_HASSTRINGS 0x0040
#define LBS_NOINTEGRALHEIGHT 0x0100
#define CBS_AUTOHSCROLL 0x0040
#define LVS_SINGLESEL 0x0004

// The words of a menu-bar resource.
#define I_IMAGENONE 0xFFFE
#define NOMENU 0xFFFF
#define TBSTATE_CHECKED 0x01
#define TBSTATE_ENABLED 0x04
#define TBSTATE_HIDDEN 0x08
#define TBSTYLE_SEP 0x01
#define TBSTYLE_DROPDOWN 0x08
#define TBSTYLE_AUTOSIZE 0x10

#define IDC_STATIC (-1)
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7
#define IDHELP 9
