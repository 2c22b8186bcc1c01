#include "platform/controls.h"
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
    EXPECT_FALSE(Create(orphan, nullptr));
    EXPECT_EQ(m_combo.GetDlgCtrlID(), IDC_CITY);
}

TEST_F(Combo, KeepsAndFindsItsItems)
{
    int data = 0;
    m_combo.SetItemDataPtr(1, &data);
    EXPECT_EQ(m_combo.InsertString(0, u"Alta"), 0);
    EXPECT_EQ(m_combo.GetItemDataPtr(2), &data);
    EXPECT_EQ(m_combo.FindString(2, u"os"), 3);
    EXPECT_EQ(m_combo.FindStringExact(2, u"oslo"), 2);
    EXPECT_EQ(m_combo.SelectString(-1, u"Be"), 1);
    EXPECT_EQ(TextOf(m_combo), u"Bergen");

    m_combo.DeleteString(0);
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
    EXPECT_EQ(TextOf(m_combo), u"rgBen");
}

TEST_F(Combo, ShapesAndDropsItsList)
{
    m_combo.SetItemHeight(0, 0x10000 + 30);
    EXPECT_EQ(m_combo.GetItemHeight(0), 30);
    m_combo.SetDroppedWidth(220);
    m_combo.ShowDropDown(TRUE);
    EXPECT_TRUE(m_combo.GetDroppedState());
    CeRect dropped;
    m_combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Width(), 220);
}
