// Finding a command among a menu bar's buttons and menus, and changing it there.
#include "platform/menu_bar.h"
#include "platform/menus.h"
#include "platform/resources.h"
#include "window/menu_bar.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kNotFound = -1;
constexpr int kMenuTextCapacity = 50;

CMenuBarItem ButtonItem(DWORD command)
{
    return {CMenuBarItem::Button, command};
}

CMenuBarItem MenuItem(CMenuBarItem::Type type, HMENU menu, DWORD commandOrPosition)
{
    return {type, static_cast<DWORD_PTR>(ToParam(menu)), commandOrPosition};
}

bool IsButton(const CMenuBarItem& item)
{
    return item.nType == CMenuBarItem::Button;
}

bool IsInMenu(const CMenuBarItem& item)
{
    return item.nType == CMenuBarItem::ByCommand || item.nType == CMenuBarItem::ByPosition;
}

HMENU MenuOf(const CMenuBarItem& item)
{
    return FromParam<HMENU>(item.dwId);
}

UINT AddressingOf(const CMenuBarItem& item)
{
    return item.nType == CMenuBarItem::ByPosition ? MF_BYPOSITION : MF_BYCOMMAND;
}

bool HasCommand(HMENU menu, DWORD command)
{
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_ID};
    return GetMenuItemInfoW(menu, command, FALSE, &info);
}

} // namespace

bool CMenuBar::GetItem_BtnBtn(DWORD cmd, DWORD softkeyCmd, CMenuBarItem& item) const
{
    if (m_bSoftkeyMode && softkeyCmd == 0)
        return false;
    item = ButtonItem(m_bSoftkeyMode ? softkeyCmd : cmd);
    return true;
}

bool CMenuBar::GetItem_BtnItem(DWORD cmd, DWORD softkeyCmd, CMenuBarItem& item) const
{
    item = m_bSoftkeyMode ? MenuItem(CMenuBarItem::ByCommand, m_hSoftkeyMenu, softkeyCmd)
                          : ButtonItem(cmd);
    return true;
}

bool CMenuBar::GetItem_BtnSub(DWORD cmd, DWORD softkeyStringId, CMenuBarItem& item) const
{
    if (m_bSoftkeyMode)
        return FindSubMenu(m_hSoftkeyMenu, softkeyStringId, item);
    item = ButtonItem(cmd);
    return true;
}

bool CMenuBar::GetItem_ItemItem(DWORD cmd, DWORD softkeyCmd, CMenuBarItem& item) const
{
    if (m_bSoftkeyMode)
        return GetItem_BtnItem(cmd, softkeyCmd, item);

    for (const HMENU menu : ButtonMenus()) {
        if (HasCommand(menu, cmd)) {
            item = MenuItem(CMenuBarItem::ByCommand, menu, cmd);
            return true;
        }
    }
    return false;
}

bool CMenuBar::GetItem_ItemItem(DWORD buttonCmd, DWORD cmd, DWORD softkeyCmd,
                                CMenuBarItem& item) const
{
    return GetItem_ItemItem(buttonCmd, cmd, m_hSoftkeyMenu, softkeyCmd, item);
}

bool CMenuBar::GetItem_ItemItem(DWORD buttonCmd, DWORD cmd, HMENU softkeyMenu, DWORD softkeyCmd,
                                CMenuBarItem& item) const
{
    item = m_bSoftkeyMode ? MenuItem(CMenuBarItem::ByCommand, softkeyMenu, softkeyCmd)
                          : MenuItem(CMenuBarItem::ByCommand, GetMenuHandle(buttonCmd), cmd);
    return true;
}

bool CMenuBar::GetItem_SubSub(DWORD stringId, DWORD softkeyStringId, CMenuBarItem& item) const
{
    if (m_bSoftkeyMode)
        return FindSubMenu(m_hSoftkeyMenu, softkeyStringId, item);
    return std::ranges::any_of(ButtonMenus(),
                               [&](HMENU menu) { return FindSubMenu(menu, stringId, item); });
}

bool CMenuBar::GetItem_SubSub(DWORD buttonCmd, DWORD stringId, DWORD softkeyStringId,
                              CMenuBarItem& item) const
{
    return FindSubMenu(GetMenuHandle(buttonCmd), m_bSoftkeyMode ? softkeyStringId : stringId, item);
}

std::vector<HMENU> CMenuBar::ButtonMenus() const
{
    std::vector<HMENU> menus;
    TBBUTTON button{};
    for (int index = 0; SendToBar(TB_GETBUTTON, index, ToParam(&button)) == TRUE; ++index) {
        if (const HMENU menu = GetMenuHandle(button.idCommand))
            menus.push_back(menu);
    }
    return menus;
}

bool CMenuBar::FindSubMenu(HMENU menu, DWORD stringId, CMenuBarItem& item) const
{
    WCHAR text[kMenuTextCapacity]{};
    LoadStringW(m_hInstance, stringId, text, kMenuTextCapacity);

    HMENU owner = nullptr;
    const int position = GetSubMenuPos(menu, text, owner);
    if (position == kNotFound)
        return false;
    item = MenuItem(CMenuBarItem::ByPosition, owner, position);
    return true;
}

int CMenuBar::GetSubMenuPos(HMENU menu, std::u16string_view text, HMENU& owner)
{
    // One character more than the text, so that a longer caption does not match once it is cut.
    std::vector<WCHAR> caption(text.size() + 2);
    for (int position = 0;; ++position) {
        MENUITEMINFOW info{.cbSize = sizeof info,
                           .fMask = MIIM_SUBMENU | MIIM_TYPE,
                           .dwTypeData = caption.data(),
                           .cch = static_cast<UINT>(caption.size())};
        if (!GetMenuItemInfoW(menu, position, TRUE, &info))
            return kNotFound;
        if (!info.hSubMenu)
            continue;
        if (caption.data() == text) {
            owner = menu;
            return position;
        }
        if (const int nested = GetSubMenuPos(info.hSubMenu, text, owner); nested != kNotFound)
            return nested;
    }
}

void CMenuBar::EnableItem(const CMenuBarItem& item, bool enable)
{
    if (IsButton(item))
        SendToBar(TB_ENABLEBUTTON, item.dwId, enable);
    else if (IsInMenu(item))
        EnableMenuItem(MenuOf(item), item.dwItem,
                       AddressingOf(item) | (enable ? MF_ENABLED : MF_GRAYED));
}

void CMenuBar::CheckItem(const CMenuBarItem& item, checkState state)
{
    const bool check = state == Check || (state == Toggle && IsKnownToBeClear(item));
    if (IsButton(item))
        SendToBar(TB_CHECKBUTTON, item.dwId, check);
    else if (item.nType == CMenuBarItem::ByCommand)
        CheckMenuItem(MenuOf(item), item.dwItem, check ? MF_CHECKED : MF_UNCHECKED);
}

bool CMenuBar::IsKnownToBeClear(const CMenuBarItem& item) const
{
    if (IsButton(item)) {
        const LRESULT state = SendToBar(TB_GETSTATE, item.dwId);
        return state != kNotFound && !(state & TBSTATE_CHECKED);
    }
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_STATE};
    return GetMenuItemInfoW(MenuOf(item), item.dwItem, FALSE, &info) &&
           !(info.fState & MFS_CHECKED);
}

void CMenuBar::CheckRadioItem(const CMenuBarItem& first, const CMenuBarItem& last,
                              const CMenuBarItem& selected)
{
    if (first.nType == CMenuBarItem::ByCommand)
        CheckMenuRadioItem(MenuOf(first), first.dwItem, last.dwItem, selected.dwItem, MF_BYCOMMAND);
}

void CMenuBar::DeleteItem(const CMenuBarItem& item)
{
    if (IsButton(item))
        SendToBar(TB_DELETEBUTTON, SendToBar(TB_COMMANDTOINDEX, item.dwId));
    else if (IsInMenu(item))
        DeleteMenu(MenuOf(item), item.dwItem, AddressingOf(item));
}

void CMenuBar::ShowItem(const CMenuBarItem& item, bool show)
{
    if (IsButton(item))
        SendToBar(TB_HIDEBUTTON, item.dwId, !show);
}

void CMenuBar::SetItemText(const CMenuBarItem& item, const WCHAR* text)
{
    // The platform's records take a writable text.
    std::u16string caption = text;
    if (IsButton(item)) {
        const TBBUTTONINFOW info{.cbSize = sizeof info,
                                 .dwMask = TBIF_TEXT,
                                 .pszText = caption.data(),
                                 .cchText = static_cast<int>(caption.size())};
        SendToBar(TB_SETBUTTONINFOW, SendToBar(TB_COMMANDTOINDEX, item.dwId), ToParam(&info));
    } else if (IsInMenu(item)) {
        const MENUITEMINFOW info{.cbSize = sizeof info,
                                 .fMask = MIIM_TYPE,
                                 .fType = MFT_STRING,
                                 .dwTypeData = caption.data()};
        SetMenuItemInfoW(MenuOf(item), item.dwItem, item.nType == CMenuBarItem::ByPosition, &info);
    }
}
