#include "platform/controls/menus/menu.h"

#include "platform/kernel/last_error.h"
#include "platform/kernel/text.h"
#include "platform/resources/resource_table.h"
#include "platform/windows/text_buffer.h"

#include <utility>

using namespace platform;

namespace {

constexpr int kNoSuchItem = -1;
constexpr WORD kLastItemOfMenu = 0x0080;

struct Location {
    std::shared_ptr<Menu> menu; // null when there is no such item
    std::size_t position = 0;

    explicit operator bool() const { return menu != nullptr; }
    MenuItem* operator->() const { return &(*menu)[position]; }
};

Location LocatePosition(HMENU handle, UINT position)
{
    const auto menu = Menus::Current().Find(handle);
    return menu && position < menu->size() ? Location{menu, position} : Location{};
}

Location LocateCommand(HMENU handle, UINT command)
{
    for (UINT position = 0; const Location item = LocatePosition(handle, position); ++position) {
        if (const Location nested = LocateCommand(item->submenu, command))
            return nested;
        if (!item->submenu && !item->IsSeparator() && item->command == command)
            return item;
    }
    return {};
}

Location Locate(HMENU menu, UINT item, bool byPosition)
{
    return byPosition ? LocatePosition(menu, item) : LocateCommand(menu, item);
}

int ChangeState(HMENU menu, UINT item, UINT flags, UINT mask)
{
    const Location found = Locate(menu, item, flags & MF_BYPOSITION);
    if (!found)
        return kNoSuchItem;
    return std::exchange(found->state, (found->state & ~mask) | (flags & mask)) & mask;
}

HMENU ReadMenu(ByteReader& reader)
{
    const HMENU menu = CreatePopupMenu();
    for (WORD flags = 0; !(flags & kLastItemOfMenu) && !reader.Failed();) {
        flags = reader.Word();
        const bool isPopup = flags & MF_POPUP;
        const WORD command = isPopup ? 0 : reader.Word();
        const std::u16string text = reader.String();
        const bool isSeparator = !isPopup && command == 0 && text.empty();
        AppendMenuW(menu, isSeparator ? MF_SEPARATOR : flags,
                    isPopup ? ToParam(ReadMenu(reader)) : command, text.c_str());
    }
    return menu;
}

} // namespace

HMENU CreatePopupMenu()
{
    return Menus::Current().Add(std::make_shared<Menu>());
}

HMENU LoadMenuW(HINSTANCE instance, const WCHAR* name)
{
    ByteReader reader(FindResourceBytes(instance, name, RT_MENU));
    const WORD version = reader.Word();
    reader.Skip(reader.Word());
    const HMENU menu = ReadMenu(reader);
    if (version == 0 && !reader.Failed())
        return menu;
    DestroyMenu(menu);
    return Fail<HMENU>(ERROR_RESOURCE_NAME_NOT_FOUND);
}

BOOL DestroyMenu(HMENU menu)
{
    const auto removed = Menus::Current().Remove(menu);
    if (!removed)
        return FALSE;
    for (const MenuItem& item : *removed)
        DestroyMenu(item.submenu);
    return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR command, const WCHAR* text)
{
    const auto items = Menus::Current().Find(menu);
    if (!items)
        return FALSE;
    MenuItem& item = items->emplace_back(flags & MF_SEPARATOR, flags & (MF_GRAYED | MF_CHECKED));
    item.text = TextOrEmpty(text);
    if (flags & MF_POPUP)
        item.submenu = FromParam<HMENU>(command);
    else
        item.command = static_cast<UINT>(command);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags)
{
    const Location found = Locate(menu, item, flags & MF_BYPOSITION);
    if (!found)
        return FALSE;
    DestroyMenu(found->submenu);
    found.menu->erase(found.menu->begin() + found.position);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const Location found = LocatePosition(menu, position);
    return found ? found->submenu : nullptr;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    return ChangeState(menu, item, flags, MF_GRAYED);
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    return ChangeState(menu, item, flags, MF_CHECKED);
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT selected, UINT flags)
{
    const bool byPosition = flags & MF_BYPOSITION;
    const Location chosen = Locate(menu, selected, byPosition);
    if (!chosen || selected < first || selected > last)
        return FALSE;

    for (Location item{chosen.menu}; item.position < item.menu->size(); ++item.position) {
        const std::size_t name = byPosition ? item.position : item->command;
        if (name >= first && name <= last)
            item->state &= ~MF_CHECKED;
    }
    chosen->type |= MFT_RADIOCHECK;
    chosen->state |= MF_CHECKED;
    return TRUE;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info)
{
    const Location found = Locate(menu, item, byPosition);
    if (!found)
        return FALSE;
    if (info->fMask & MIIM_STATE)
        info->fState = found->state;
    if (info->fMask & MIIM_ID)
        info->wID = found->command;
    if (info->fMask & MIIM_SUBMENU)
        info->hSubMenu = found->submenu;
    if (info->fMask & MIIM_TYPE) {
        info->fType = found->type;
        info->cch = info->dwTypeData
                        ? CopyToBuffer(found->text, info->dwTypeData, static_cast<int>(info->cch))
                        : static_cast<UINT>(found->text.size());
    }
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info)
{
    const Location found = Locate(menu, item, byPosition);
    if (!found || info->fMask != MIIM_TYPE)
        return FALSE;
    found->type = info->fType;
    found->text = TextOrEmpty(info->dwTypeData);
    return TRUE;
}
