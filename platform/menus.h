// Menus: building and changing them, and showing one as a popup. An item is named by its position
// in the menu or by its command, which is looked for in the submenus too.
#pragma once

#include "platform/types.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr UINT MFT_STRING = MF_STRING;
constexpr UINT MFT_RADIOCHECK = 0x0200;
constexpr UINT MFT_SEPARATOR = MF_SEPARATOR;
constexpr UINT MFS_CHECKED = MF_CHECKED;

constexpr UINT MIIM_STATE = 0x01;
constexpr UINT MIIM_ID = 0x02;
constexpr UINT MIIM_SUBMENU = 0x04;
constexpr UINT MIIM_TYPE = 0x10;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;

struct MENUITEMINFOW {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    WCHAR* dwTypeData;
    UINT cch; // the buffer's size going in, the text's length coming out
};

HMENU CreatePopupMenu();
HMENU LoadMenuW(HINSTANCE instance, const WCHAR* name);
// Destroys the submenus too.
BOOL DestroyMenu(HMENU menu);

// With MF_POPUP, `command` is the submenu.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR command, const WCHAR* text);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);

// These two answer the previous state, or -1 when there is no such item.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT selected, UINT flags);

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
// Sets MIIM_TYPE only.
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);

// Runs the menu at a point of the screen, between WM_ENTERMENULOOP and WM_EXITMENULOOP to the
// owner, and then posts it the chosen WM_COMMAND.
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, std::nullptr_t parameters);
