/*
 * Drives a tab control in a test dialog with messages, taps and keys, and checks which tab is
 * current and what the control reports to its parent. A test first inserts tabs; TapTab then asks
 * the control where a tab lies and taps its middle.
 */
#include "tests/platform/controls/dialog_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TabControlTest : public DialogFixture {
protected:
    void Insert(int index, std::u16string title) const
    {
        // The title is taken by value because pszText needs a writable pointer.
        const TCITEMW item{.mask = TCIF_TEXT, .pszText = title.data()};
        Send(m_tabs, TCM_INSERTITEMW, index, ToParam(&item));
    }

    void TapTab(int index)
    {
        RECT tab{};
        Send(m_tabs, TCM_GETITEMRECT, index, ToParam(&tab));
        m_user.Tap(m_tabs, Middle(tab));
    }

    LRESULT Current() const { return Send(m_tabs, TCM_GETCURSEL); }

    HWND m_tabs = OpenWithControl(WC_TABCONTROL, TCS_BOTTOM, {0, 0, 300, 40});
};

TEST_F(TabControlTest, TheUserChoosesTabsUnlessTheParentObjects)
{
    for (int index = 0; index < 3; ++index)
        Insert(index, u"A title too long for three");
    TapTab(0);
    EXPECT_THAT(TakeReports(), IsEmpty());
    TapTab(2);
    EXPECT_THAT(TakeReports(),
                ElementsAre(Report{ID_ADDED, TCN_SELCHANGING}, Report{ID_ADDED, TCN_SELCHANGE}));
    // Right does nothing on the last tab, 2, so only the left key moves, to 1.
    m_user.PressKey(VK_RIGHT);
    m_user.PressKey(VK_LEFT);
    EXPECT_EQ(Current(), 1);

    // A dialog answers a notification through DWL_MSGRESULT. TRUE refuses TCN_SELCHANGING, so tab
    // 1 stays current.
    m_handlers[WM_NOTIFY] = [](HWND dialog, WPARAM, LPARAM) {
        SetWindowLongW(dialog, DWL_MSGRESULT, TRUE);
        return TRUE;
    };
    TapTab(0);
    EXPECT_EQ(Current(), 1);
}

TEST_F(TabControlTest, TheCurrentTabStaysCurrentAsOthersComeAndGo)
{
    Insert(0, u"Interface");
    // Inserting before the current tab moves its index from 0 to 1, so Current() still finds
    // "Interface".
    Insert(0, u"Game");
    // Room for five letters and the terminating null, so the title is cut to "Inter".
    WCHAR title[6];
    const TCITEMW item{TCIF_TEXT, title, std::size(title)};
    Send(m_tabs, TCM_GETITEMW, Current(), ToParam(&item));
    EXPECT_EQ(std::u16string(title), u"Inter");

    Send(m_tabs, TCM_DELETEITEM, 0);
    EXPECT_EQ(Current(), 0);
    Send(m_tabs, TCM_DELETEITEM, 0);
    EXPECT_EQ(Current(), -1);
}

} // namespace
