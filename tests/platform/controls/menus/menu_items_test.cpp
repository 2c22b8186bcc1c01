/*
 * Reads and changes the items of a menu loaded from the resources, without opening it. Each test
 * loads its own copy, so changes do not carry over. Items are addressed either by position in this
 * popup or by command, and a command is also looked for in submenus.
 */
#include "tests/platform/controls/menus/menu_fixture.h"

namespace {

class MenuItems : public MenuFixture {
protected:
    MENUITEMINFOW Info(UINT command) const
    {
        // No text buffer is given, so cch comes back as the length of the item's text.
        MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_STATE | MIIM_TYPE};
        EXPECT_TRUE(GetMenuItemInfoW(m_menu, command, FALSE, &info));
        return info;
    }

    const HMENU m_menu = GetSubMenu(LoadMenuW(nullptr, MAKEINTRESOURCE(IDR_TEST_MENU)), 0);
};

TEST_F(MenuItems, ComeFromTheResourceAndGiveAsMuchTextAsFits)
{
    WCHAR text[4];
    MENUITEMINFOW info{.cbSize = sizeof info,
                       .fMask = MIIM_TYPE | MIIM_SUBMENU,
                       .dwTypeData = text,
                       .cch = std::size(text)};
    ASSERT_TRUE(GetMenuItemInfoW(m_menu, 3, TRUE, &info));
    // The buffer has room for three letters and the closing zero.
    EXPECT_EQ(std::u16string(text), u"Car");
    EXPECT_NE(info.hSubMenu, nullptr);

    ASSERT_TRUE(GetMenuItemInfoW(m_menu, 2, TRUE, &info));
    EXPECT_EQ(info.fType, MFT_SEPARATOR);
    EXPECT_FALSE(GetMenuItemInfoW(m_menu, 5, TRUE, &info));
    EXPECT_EQ(LoadMenuW(nullptr, MAKEINTRESOURCE(IDR_TEST_ICONS)), nullptr);
}

TEST_F(MenuItems, AreChangedByCommandAtAnyDepth)
{
    // The return value is the state before the call. CMD_SMALL lies in the submenu and is checked
    // as well, which greying leaves alone.
    EXPECT_EQ(EnableMenuItem(m_menu, CMD_SMALL, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(Info(CMD_SMALL).fState, MF_GRAYED | MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(m_menu, 1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    // No item of this menu has the command, hence -1.
    EXPECT_EQ(CheckMenuItem(m_menu, CMD_UNDO, MF_CHECKED), -1);

    // Moves the mark from one item to the other; CMD_SMALL loses its check but stays grey.
    EXPECT_TRUE(CheckMenuRadioItem(m_menu, CMD_SMALL, CMD_LARGE, CMD_LARGE, MF_BYCOMMAND));
    EXPECT_EQ(Info(CMD_SMALL).fState, MF_GRAYED);
    EXPECT_EQ(Info(CMD_LARGE).fState, MF_CHECKED);
    EXPECT_EQ(Info(CMD_LARGE).fType, MFT_RADIOCHECK);

    WCHAR longer[] = u"Enormous";
    const MENUITEMINFOW renaming{
        .cbSize = sizeof renaming, .fMask = MIIM_TYPE, .dwTypeData = longer};
    EXPECT_TRUE(SetMenuItemInfoW(m_menu, CMD_LARGE, FALSE, &renaming));
    EXPECT_EQ(Info(CMD_LARGE).cch, 8u);
}

TEST_F(MenuItems, TakeTheirSubmenuWithThemWhenDeleted)
{
    const HMENU submenu = GetSubMenu(m_menu, 3);
    EXPECT_TRUE(DeleteMenu(m_menu, 3, MF_BYPOSITION));
    // The handle went with its item, so there is nothing left to destroy.
    EXPECT_FALSE(DestroyMenu(submenu));
    EXPECT_FALSE(DeleteMenu(m_menu, CMD_SMALL, MF_BYCOMMAND));
    EXPECT_TRUE(DeleteMenu(m_menu, CMD_ABOUT, MF_BYCOMMAND));
}

} // namespace
