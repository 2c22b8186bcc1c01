/*
 * Checks that the CeCombo wrappers reach a real combo box and bring its answers back. The fixture
 * creates an editable combo with three sorted city names, and each test changes the items, the
 * edit text or the list settings from there. Cutting and pasting share the clipboard, so the steps
 * of that test build on one another.
 */
#include "platform/controls.h"
#include "platform/kernel.h"
#include "tests/window/window_test.h"
#include "window/combo.h"

namespace {

class Combo : public WindowTest {
protected:
    Combo()
    {
        Create(m_combo, m_parent);
        for (const WCHAR* city : {u"Bergen", u"Oslo", u"Oslofjord"})
            m_combo.AddString(city);
    }

    static BOOL Create(CeCombo& combo, HWND parent)
    {
        return combo.Create(u"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 0, {10, 10, 200, 150},
                            parent, IDC_CITY, nullptr);
    }

    CeCombo m_combo;
};

} // namespace

TEST_F(Combo, CreationFailsWithTheWindow)
{
    CeCombo orphan;
    // A child window needs a parent, so creation fails and the wrapper has to report it.
    EXPECT_FALSE(Create(orphan, nullptr));
    EXPECT_EQ(m_combo.GetDlgCtrlID(), IDC_CITY);
}

TEST_F(Combo, KeepsAndFindsItsItems)
{
    int data = 0;
    m_combo.SetItemDataPtr(1, &data);
    // The insertion moves Oslo from 1 to 2, and its data pointer has to move with it.
    EXPECT_EQ(m_combo.InsertString(0, u"Alta"), 0);
    EXPECT_EQ(m_combo.GetItemDataPtr(2), &data);
    // Searches begin after the given index and ignore case. The prefix finds Oslofjord at 3; the
    // exact search wraps round to Oslo at 2.
    EXPECT_EQ(m_combo.FindString(2, u"os"), 3);
    EXPECT_EQ(m_combo.FindStringExact(2, u"oslo"), 2);
    EXPECT_EQ(m_combo.SelectString(-1, u"Be"), 1);
    EXPECT_EQ(TextOf(m_combo), u"Bergen");

    m_combo.DeleteString(0);
    // The string's own terminator behind the last character takes the one that GetLBText writes.
    std::u16string text(m_combo.GetLBTextLen(1), u'\0');
    m_combo.GetLBText(1, text.data());
    EXPECT_EQ(text, u"Oslo");
    m_combo.ResetContent();
    EXPECT_EQ(m_combo.GetCount(), 0);
}

TEST_F(Combo, EditsItsText)
{
    m_combo.SetCurSel(0);
    m_combo.SetEditSel(2, 5);
    EXPECT_EQ(m_combo.GetEditSel(), MAKELONG(2, 5));
    m_combo.Cut();
    m_combo.SetEditSel(0, 0);
    m_combo.LimitText(5);
    m_combo.Paste();
    // Cutting "rge" leaves "Ben". With the limit of 5 there is room for two more characters, so
    // only "rg" is pasted.
    EXPECT_EQ(TextOf(m_combo), u"rgBen");

    m_combo.SetEditSel(0, 2);
    m_combo.Copy();
    m_combo.Clear();
    EXPECT_EQ(TextOf(m_combo), u"Ben");
    m_combo.SetEditSel(3, 3);
    m_combo.Paste();
    EXPECT_EQ(TextOf(m_combo), u"Benrg");
}

TEST_F(Combo, KeepsTheSettingsOfItsList)
{
    EXPECT_EQ(m_combo.SetLocale(0x0414), DWORD{LOCALE_USER_DEFAULT});
    EXPECT_EQ(m_combo.GetLocale(), 0x0414U);
    m_combo.SetExtendedUI(TRUE);
    EXPECT_TRUE(m_combo.GetExtendedUI());
    m_combo.SetHorizontalExtent(500);
    EXPECT_EQ(m_combo.GetHorizontalExtent(), 500U);
    // Room for 20 more items comes on top of the three present.
    EXPECT_GE(m_combo.InitStorage(20, 0), 23);
    // Index 3 is just past the last item, so the call fails and the top stays at 0.
    EXPECT_EQ(m_combo.SetTopIndex(3), CB_ERR);
    EXPECT_EQ(m_combo.GetTopIndex(), 0);
}

TEST_F(Combo, ShapesAndDropsItsList)
{
    // Just the low 16 bits count as the height, which leaves 30.
    m_combo.SetItemHeight(0, 0x10000 + 30);
    EXPECT_EQ(m_combo.GetItemHeight(0), 30);
    m_combo.SetDroppedWidth(220);
    m_combo.ShowDropDown(TRUE);
    EXPECT_TRUE(m_combo.GetDroppedState());
    CeRect dropped;
    m_combo.GetDroppedControlRect(&dropped);
    // The list may be wider than the control, which is 190 wide.
    EXPECT_EQ(dropped.Width(), 220);
}
