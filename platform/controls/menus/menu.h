// What menus hold, behind their handles.
#pragma once

#include "platform/kernel/handle_table.h"
#include "platform/kernel/service.h"
#include "platform/menus.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    UINT type = MFT_STRING;
    UINT state = 0;
    UINT command = 0;
    HMENU submenu = nullptr;
    std::u16string text;

    bool IsSeparator() const { return type & MFT_SEPARATOR; }
    bool CanBeChosen() const { return !IsSeparator() && !(state & MF_GRAYED); }
};

using Menu = std::vector<MenuItem>;

class Menus : public Service<Menus>, public HandleTable<HMENU, Menu> {};

} // namespace platform
