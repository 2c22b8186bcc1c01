/*
 * Taps and types on the buttons of a test dialog and on a picture control, and checks their state,
 * their pixels and the notifications that reach the dialog. The button dialog is already open when
 * a test body starts. Taking the reports empties the list, so each check sees just what was sent
 * since the last one.
 */
#include "platform/controls/window_queries.h"
#include "platform/gdi_guards.h"
#include "tests/platform/controls/dialog_fixture.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public DialogFixture {
protected:
    HWND Item(int id) const { return GetDlgItem(m_dialog, id); }

    // Gives the ids in the order of the dialog's child windows, not in the order in which they
    // were checked.
    std::vector<int> CheckedIds() const
    {
        std::vector<int> ids;
        for (const HWND button : ChildrenOf(m_dialog)) {
            if (Send(button, BM_GETCHECK) == BST_CHECKED)
                ids.push_back(GetDlgCtrlID(button));
        }
        return ids;
    }

    // Opening the dialog here works because the base class, with its device and user, is
    // constructed first.
    HWND m_dialog = OpenModal(TEST_BUTTONS);
};

TEST_F(ButtonTest, ACheckBoxTogglesByTapAndBySpaceButNotWhenTheStylusSlidesOff)
{
    const RECT box = ScreenRectOf(Item(ID_CHECK));
    const auto unchecked = m_device.Pixels(box);
    m_user.Tap(Item(ID_CHECK));
    EXPECT_THAT(CheckedIds(), ElementsAre(ID_CHECK));
    EXPECT_NE(m_device.Pixels(box), unchecked);

    m_user.PressKey(VK_SPACE);
    // The tap has checked the box and the space bar has cleared it. Lifting the stylus five pixels
    // outside must change nothing, so there are two clicks and not three.
    m_user.Drag(Middle(box), {box.right + 5, box.top});
    EXPECT_THAT(CheckedIds(), IsEmpty());
    EXPECT_EQ(m_device.Pixels(box), unchecked);
    EXPECT_THAT(TakeReports(),
                ElementsAre(Report{ID_CHECK, BN_CLICKED}, Report{ID_CHECK, BN_CLICKED}));
}

TEST_F(ButtonTest, APressThatLosesTheCaptureDoesNotClick)
{
    const POINT middle = Middle(ScreenRectOf(Item(ID_CHECK)));
    m_user.Send(input::StylusDown{middle});
    // Losing the focus in mid-press takes the capture away, so the StylusUp over the button comes
    // too late to click it.
    m_user.Send(input::FocusChanged{false});
    m_user.Send(input::StylusUp{middle});
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ButtonTest, RadioButtonsExcludeEachOtherWithinTheirGroup)
{
    m_user.Tap(Item(ID_ALONE));
    m_user.Tap(Item(ID_MEDIUM));
    // The arrow key checks the button it moves to: first from medium to large, then round the end
    // of the group to small. ID_ALONE belongs to another group and stays checked throughout.
    m_user.PressKey(VK_DOWN);
    EXPECT_THAT(CheckedIds(), ElementsAre(ID_LARGE, ID_ALONE));
    m_user.PressKey(VK_DOWN);
    EXPECT_THAT(CheckedIds(), ElementsAre(ID_SMALL, ID_ALONE));
    CheckRadioButton(m_dialog, ID_SMALL, ID_LARGE, ID_MEDIUM);
    EXPECT_THAT(CheckedIds(), ElementsAre(ID_MEDIUM, ID_ALONE));
}

TEST_F(ButtonTest, AnOwnerDrawnButtonIsDrawnAgainWhenItsFocusChanges)
{
    constexpr COLORREF kFocused = RGB(0, 255, 0);
    constexpr COLORREF kPlain = RGB(0, 0, 255);
    // The colour depends only on the focus flag, so one pixel tells which state was drawn last.
    m_handlers[WM_DRAWITEM] = [&](HWND, WPARAM, LPARAM lParam) {
        const auto& item = *FromParam<DRAWITEMSTRUCT*>(lParam);
        FillSolidRect(item.hDC, item.rcItem, item.itemState & ODS_FOCUS ? kFocused : kPlain);
        return TRUE;
    };
    const POINT middle = Middle(ScreenRectOf(Item(ID_DEFAULT)));
    // BS_OWNERDRAW makes the button ask its parent to draw it, and BS_NOTIFY is needed for the
    // BN_SETFOCUS report.
    Send(Item(ID_DEFAULT), BM_SETSTYLE, BS_OWNERDRAW | BS_NOTIFY);

    m_user.Tap(middle);
    EXPECT_EQ(m_device.Pixel(middle), kFocused);
    m_user.PressKey(VK_TAB);
    EXPECT_EQ(m_device.Pixel(middle), kPlain);
    EXPECT_THAT(TakeReports(),
                ElementsAre(Report{ID_DEFAULT, BN_SETFOCUS}, Report{ID_DEFAULT, BN_CLICKED}));
}

using StaticTest = DialogFixture;

TEST_F(StaticTest, APictureGivesItsControlItsSize)
{
    constexpr SIZE kSize{30, 20};
    constexpr COLORREF kColor = RGB(10, 200, 30);
    const OwnedBitmap bitmap(CreateCompatibleBitmap(nullptr, kSize.cx, kSize.cy));
    FillSolidRect(MemoryContext(nullptr, bitmap.get()).Get(), RectAt({}, kSize), kColor);
    // The control starts at 15 by 15, smaller than the picture. SS_NOTIFY makes it report taps.
    const HWND picture = OpenWithControl(WC_STATIC, SS_BITMAP | SS_NOTIFY, {10, 10, 15, 15});

    Send(picture, STM_SETIMAGE, IMAGE_BITMAP, ToParam(bitmap.get()));
    m_user.Tap(picture);
    // All 600 pixels of the 30 by 20 picture must show, which they can only if the control has
    // grown.
    EXPECT_EQ(m_device.CountPixels(ScreenRectOf(picture), kColor), kSize.cx * kSize.cy);
    EXPECT_THAT(TakeReports(), ElementsAre(Report{ID_ADDED, STN_CLICKED}));
}

} // namespace
