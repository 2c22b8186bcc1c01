/*
 * Works list boxes and list views by key, stylus and message, and checks selection, scrolling,
 * drawing and what the parent is told. The list box tests share 25 rows that the fixture fills in.
 * The list view tests open their own lists in two styles, one for a drop-down that keeps Enter and
 * one for a report that passes it on to the dialog.
 */
#include "platform/controls/window_queries.h"
#include "platform/gdi_guards.h"
#include "tests/platform/controls/dialog_fixture.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRowHeight = 30;
constexpr int kRows = 25;

// Five and a half rows are in sight.
class ListBoxTest : public DialogFixture {
protected:
    // m_list is initialised before this body runs, so the list is there to be filled. The number
    // kept with each row, 100 plus its first index, identifies the row after others have moved it.
    ListBoxTest()
    {
        Send(m_list, LB_SETITEMHEIGHT, 0, kRowHeight);
        for (int row = 0; row < kRows; ++row)
            Send(m_list, LB_SETITEMDATA, Send(m_list, LB_ADDSTRING, 0, ToParam(u"")), 100 + row);
    }

    std::pair<int, int> SelectionAndTop() const
    {
        return {Send(m_list, LB_GETCURSEL), Send(m_list, LB_GETTOPINDEX)};
    }

    POINT OnLine(int line) const
    {
        return Middle(RectAt(TopLeft(ScreenRectOf(m_list)), {20, (2 * line + 1) * kRowHeight - 2}));
    }

    HWND m_list = OpenWithControl(WC_LISTBOX, LBS_NOTIFY | LBS_OWNERDRAWFIXED, {10, 60, 210, 225});
};

TEST_F(ListBoxTest, KeysMoveTheSelectionAndKeepItInSight)
{
    // Each step gives the selected row and the top one. Five whole rows fit, so Page Down goes to
    // row 4 and the next Down scrolls by one. At the end the top is 20, and Page Up first goes to
    // that row.
    const std::pair<UINT, std::pair<int, int>> steps[] = {
        {VK_DOWN, {0, 0}},  {VK_UP, {0, 0}},     {VK_NEXT, {4, 0}},    {VK_DOWN, {5, 1}},
        {VK_END, {24, 20}}, {VK_DOWN, {24, 20}}, {VK_PRIOR, {20, 20}}, {VK_HOME, {0, 0}}};
    for (const auto& [key, expected] : steps) {
        m_user.PressKey(key);
        EXPECT_EQ(SelectionAndTop(), expected);
    }
    // Up at the first row and Down at the last change nothing and must not be reported, which
    // leaves six of the eight keys.
    EXPECT_EQ(std::ranges::count(TakeReports(), Report{ID_ADDED, LBN_SELCHANGE}), 6);
}

TEST_F(ListBoxTest, TheStylusSelectsAndTheScrollBarOnlyScrolls)
{
    // Row 5 is half hidden, so selecting it scrolls the list by one and brings row 6 under the
    // stylus. The small movement that follows must not select row 6.
    m_user.Drag(OnLine(5), {OnLine(5).x + 3, OnLine(5).y});
    EXPECT_EQ(SelectionAndTop(), std::pair(5, 1));

    const RECT list = ScreenRectOf(m_list);
    m_user.Tap({list.right - 5, list.bottom - 5});
    // Below the thumb but above the arrow. The two taps together move the top row from 1 to 6, and
    // the selection stays at 5 though it is now out of sight.
    m_user.Tap({list.right - 5, list.bottom - 35});
    EXPECT_EQ(SelectionAndTop(), std::pair(5, 6));

    m_user.Send(input::StylusDown{OnLine(2)});
    EXPECT_EQ(SelectionAndTop(), std::pair(8, 6));
    // One line above the top row 6 is row 5, which gets selected and scrolled into view.
    m_user.Send(input::StylusMove{OnLine(-1)});
    EXPECT_EQ(SelectionAndTop(), std::pair(5, 5));
}

TEST_F(ListBoxTest, TheSelectionFollowsItsRowAndAnEmptiedListLosesItsScrollBar)
{
    Send(m_list, LB_SETCURSEL, 10);
    // The new row moves the selected one from 10 to 11, where its number is still 110. Deleting
    // row 11 then leaves no selection.
    Send(m_list, LB_INSERTSTRING, 0, ToParam(u"first"));
    EXPECT_EQ(Send(m_list, LB_GETITEMDATA, Send(m_list, LB_GETCURSEL)), 110);
    Send(m_list, LB_DELETESTRING, 11);
    EXPECT_EQ(Send(m_list, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Send(m_list, LB_GETITEMDATA, kRows), LB_ERR);

    EXPECT_TRUE(HasStyle(m_list, WS_VSCROLL));
    Send(m_list, LB_RESETCONTENT);
    EXPECT_FALSE(HasStyle(m_list, WS_VSCROLL));
    EXPECT_EQ(SelectionAndTop(), std::pair(LB_ERR, 0));
    // Changes made by messages are not reported, unlike those the user makes.
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ListBoxTest, TheOwnerDrawsEachRowInSightFromItsData)
{
    m_handlers[WM_DRAWITEM] = [](HWND, WPARAM, LPARAM lParam) {
        const auto& item = *FromParam<DRAWITEMSTRUCT*>(lParam);
        // The colour carries the row's number in red and its selected state in green, so one pixel
        // tells which row was drawn and how.
        FillSolidRect(item.hDC, item.rcItem, RGB(item.itemData, item.itemState & ODS_SELECTED, 0));
        return TRUE;
    };
    // Row 8 is scrolled in as the fifth line, so the half row below it is row 9 with the number
    // 109.
    Send(m_list, LB_SETCURSEL, 8);
    m_user.Settle();
    EXPECT_EQ(m_device.Pixel(OnLine(4)), RGB(108, ODS_SELECTED, 0));
    EXPECT_EQ(m_device.Pixel(OnLine(5)), RGB(109, 0, 0));
}

LRESULT ClaimEnter(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN && wParam == VK_RETURN)
        return EndDialog(GetParent(list), IDYES);
    // The list's former procedure is kept in its user data and must get everything that is not
    // claimed here.
    return CallWindowProcW(FromParam<WNDPROC>(GetWindowLongW(list, GWL_USERDATA)), list, message,
                           wParam, lParam);
}

TEST_F(ListBoxTest, EnterGoesToASubclassFirstAndOtherwiseToTheDialog)
{
    m_user.PressKey(VK_RETURN);
    EXPECT_EQ(m_result, IDOK);

    const HWND list = OpenWithControl(WC_LISTBOX, 0, {0, 0, 100, 100});
    // The inner call runs first: it installs ClaimEnter and returns the former procedure, which
    // the outer call stores for it.
    SetWindowLongW(list, GWL_USERDATA, SetWindowLongW(list, GWL_WNDPROC, ToParam(ClaimEnter)));
    m_user.PressKey(VK_RETURN);
    EXPECT_EQ(m_result, IDYES);
}

constexpr DWORD kReportStyle = WS_BORDER | LVS_REPORT;
constexpr DWORD kDropDownStyle = kReportStyle | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED;

void AddRows(HWND list, int count)
{
    // The item has index 0, so each row goes in before the others. They are alike, so the order
    // does not matter.
    const LVITEMW item{};
    for (int row = 0; row < count; ++row)
        Send(list, LVM_INSERTITEMW, 0, ToParam(&item));
}

// Both bits are in the mask, so one that is missing from state is cleared. Row -1 stands for all
// rows.
void SetState(HWND list, int row, UINT state)
{
    const LVITEMW item{.state = state, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
    Send(list, LVM_SETITEMSTATE, row, ToParam(&item));
}

using ListViewTest = DialogFixture;

TEST_F(ListViewTest, ADropDownReportsKeysBeforeItMovesAndKeepsEnterToItself)
{
    const HWND list = OpenWithControl(WC_LISTVIEW, kDropDownStyle, {10, 10, 110, 200});
    AddRows(list, 5);
    SetState(list, 1, LVIS_SELECTED | LVIS_FOCUSED);
    std::vector<LRESULT> marks;
    m_handlers[WM_NOTIFY] = [&](HWND, WPARAM, LPARAM lParam) {
        // Taken while the parent is being told, so it shows the row from before a key acts: Down
        // is reported with the mark at 1.
        marks.push_back(Send(list, LVM_GETSELECTIONMARK));
        if (FromParam<NMHDR*>(lParam)->code == NM_RETURN)
            ShowWindow(list, SW_HIDE);
        return TRUE;
    };

    m_user.PressKey(VK_DOWN);
    // Rows are 31 pixels high and there is no header, so this is 5 pixels into row 4.
    m_user.Tap(list, {10, 4 * 31 + 5});
    m_user.PressKey(VK_RETURN);
    m_handlers.clear();
    EXPECT_THAT(TakeReports(),
                ElementsAre(Report{ID_ADDED, LVN_KEYDOWN}, Report{ID_ADDED, NM_CLICK},
                            Report{ID_ADDED, LVN_KEYDOWN}, Report{ID_ADDED, NM_RETURN},
                            Report{ID_ADDED, NM_KILLFOCUS}));
    // One mark for each report above. Hiding the list on NM_RETURN takes its focus away, which
    // causes the last one.
    EXPECT_THAT(marks, ElementsAre(1, 4, 4, 4, 4));
    EXPECT_EQ(m_result, std::nullopt);

    SetState(list, -1, 0);
    EXPECT_EQ(Send(list, LVM_GETSELECTIONMARK), -1);
}

TEST_F(ListViewTest, AReportShowsEachTextInItsColumnAndPassesEnterOn)
{
    const HWND list = OpenWithControl(WC_LISTVIEW, kReportStyle, {10, 10, 310, 200});
    const LVCOLUMNW column{.mask = LVCF_WIDTH, .cx = 50};
    Send(list, LVM_INSERTCOLUMNW, 0, ToParam(&column));
    Send(list, LVM_INSERTCOLUMNW, 1, ToParam(&column));
    // Widening the first column moves the second to 200, where the pixels are counted below.
    Send(list, LVM_SETCOLUMNWIDTH, 0, 200);
    AddRows(list, 2);
    WCHAR text[] = u"HH";
    const LVITEMW cell{.iSubItem = 1, .pszText = text};
    Send(list, LVM_SETITEMTEXTW, 1, ToParam(&cell));
    m_user.Settle();

    RECT row{};
    Send(list, LVM_GETITEMRECT, 1, ToParam(&row));
    row = Inset(Moved(row, TopLeft(ScreenRectOf(list))), 2);
    const int ink = m_device.CountPixels(row, RGB(0, 0, 0));
    EXPECT_GT(ink, 0);
    // The whole row and the second column have the same number of black pixels, so no text was
    // drawn anywhere else.
    EXPECT_EQ(m_device.CountPixels({row.left + 200, row.top, row.left + 250, row.bottom}, 0), ink);

    m_user.PressKey(VK_RETURN);
    EXPECT_EQ(m_result, IDOK);
}

struct Fit {
    ScreenMode screen;
    DWORD style;
    int rows;
    int height;
};

class ListViewFitTest : public testing::WithParamInterface<Fit>, public DialogFixture {
protected:
    ListViewFitTest() : DialogFixture(GetParam().screen) {}
};

TEST_P(ListViewFitTest, TheRowsFillTheirHeightExactly)
{
    const Fit& fit = GetParam();
    const HWND list = OpenWithControl(WC_LISTVIEW, fit.style, {0, 0, 100, fit.height});
    AddRows(list, fit.rows);
    EXPECT_FALSE(HasStyle(list, WS_VSCROLL));
    // One pixel less no longer holds the rows, so the bar appears. That makes the height in the
    // table the smallest that fits.
    MoveWindow(list, 0, 0, 100, fit.height - 1, TRUE);
    EXPECT_TRUE(HasStyle(list, WS_VSCROLL));
}

// Twelve drop-down rows of 31 pixels take 372 of the 376; the other 4 are not rows.
INSTANTIATE_TEST_SUITE_P(ProgramLists, ListViewFitTest,
                         testing::Values(Fit{kHighResolution, kDropDownStyle, 12, 376},
                                         Fit{kLowResolution, kDropDownStyle, 12, 182},
                                         Fit{kHighResolution, kReportStyle, 10, 312},
                                         Fit{kLowResolution, kReportStyle, 10, 161},
                                         Fit{{{320, 320}, 131}, kReportStyle, 10, 207}));

} // namespace
