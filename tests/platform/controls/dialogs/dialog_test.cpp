/*
 * Opens modal and nested dialogs, works them through m_user and checks where focus, results and
 * enabled state end up. A test sets what the dialog procedure answers by putting a function into
 * m_handlers under a message number. OpenModal returns while its dialog is still open, and
 * m_result gets a value once that dialog has ended. Button notifications pile up until TakeReports
 * collects them.
 */
#include "platform/controls/window_queries.h"
#include "platform/gdi_guards.h"
#include "tests/platform/controls/dialog_fixture.h"

namespace {

using namespace platform;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

// Asks the focused window itself for its number, so it makes no difference which of the nested
// dialogs holds the control.
int FocusedId()
{
    return GetDlgCtrlID(GetFocus());
}

class DialogTest : public DialogFixture {
protected:
    // A frame that creates a form in its WM_INITDIALOG, which creates a page in its own.
    void OpenNested(const std::function<void()>& afterwards = [] {})
    {
        // One handler serves the three dialogs and has to tell them apart. The frame has no parent
        // here, and the form is the one that contains ID_NAME. Creating a dialog runs this handler
        // again before CreateChild returns, so m_page is set before m_form, and both are set when
        // afterwards runs. m_frame is not: it gets its value after OpenModal returns.
        m_handlers[WM_INITDIALOG] = [&](HWND dialog, WPARAM, LPARAM) {
            if (!GetParent(dialog)) {
                m_form = CreateChild(TEST_FORM, dialog);
                afterwards();
                return TRUE;
            }
            if (GetDlgItem(dialog, ID_NAME))
                m_page = CreateChild(TEST_PAGE, dialog);
            return FALSE;
        };
        m_frame = OpenModal(TEST_EMPTY);
        // The handler refers to the parameter afterwards, which ends with this call, so it must
        // not stay registered.
        m_handlers.clear();
    }

    // The keys build on one another: each starts from the focus that the one before it left.
    std::vector<int> FocusAfterEach(std::initializer_list<UINT> keys)
    {
        std::vector<int> ids;
        for (const UINT key : keys) {
            m_user.PressKey(key);
            ids.push_back(FocusedId());
        }
        return ids;
    }

    static HWND CreateOwner()
    {
        return CreateWindowExW(0, WC_STATIC, u"", WS_VISIBLE, 0, 52, 480, 588, nullptr, nullptr,
                               nullptr, nullptr);
    }

    HWND m_frame = nullptr;
    HWND m_form = nullptr;
    HWND m_page = nullptr;
};

TEST_F(DialogTest, BothTemplateFormatsPlaceTheirControlsInDialogUnits)
{
    OpenNested();
    const auto placeOf = [](HWND dialog, int id) {
        // Positions are taken from the corner of the control's own dialog, so the expected numbers
        // do not depend on where the form or the page stands.
        const RECT origin = ScreenRectOf(dialog);
        const RECT rect = ScreenRectOf(GetDlgItem(dialog, id));
        return std::vector{rect.left - origin.left, rect.top - origin.top, Width(rect),
                           Height(rect)};
    };
    EXPECT_THAT(placeOf(m_form, ID_NAME), ElementsAre(120, 26, 300, 39));
    EXPECT_THAT(placeOf(m_page, ID_PUSH), ElementsAre(12, 52, 120, 39));
    EXPECT_EQ(TextOf(GetDlgItem(m_form, ID_LABEL)), u"Name:");
    EXPECT_EQ(TextOf(GetDlgItem(m_page, ID_PUSH)), u"Push");
}

TEST_F(DialogTest, ADialogThatCannotBeMadeFailsAndLeavesNoWindow)
{
    constexpr UINT kMissing = 9999;
    // DialogBox reports failure as -1, which keeps it apart from any result a dialog would
    // normally give, 0 included.
    EXPECT_EQ(RunModal(kMissing, nullptr), -1);
    EXPECT_EQ(RunModal(TEST_UNKNOWN_CLASS, nullptr), -1);
    EXPECT_EQ(CreateChild(TEST_FORM, nullptr), nullptr);
    // Counts what is left after all three attempts, so a window made before a failure must have
    // been destroyed again.
    EXPECT_EQ(LiveWindowCount(), 0);
}

TEST_F(DialogTest, TheFirstFieldOfANestedDialogTakesTypingAtOnce)
{
    // The proposal is in the field before the user types. That typing replaces it shows that the
    // field gets the focus with its text selected; otherwise both texts would be there.
    OpenNested([this] { SetDlgItemTextW(m_form, ID_NAME, u"proposed"); });
    m_user.Type(u"Ada");
    EXPECT_EQ(TextOf(GetDlgItem(m_form, ID_NAME)), u"Ada");
}

TEST_F(DialogTest, AFocusPlacedDuringInitialisationStays)
{
    // The frame's handler goes on to return TRUE, which asks for the default focus. The focus set
    // here must outlast that.
    OpenNested([this] { SetFocus(GetDlgItem(m_page, ID_PUSH)); });
    EXPECT_EQ(FocusedId(), ID_PUSH);
}

TEST_F(DialogTest, TabAndArrowsLeadThroughNestedDialogsPastWhatIsDisabledOrHidden)
{
    OpenNested();
    // Starts in ID_NAME on the form. Three Tabs go to the page's ID_CHECK and ID_PUSH and wrap
    // round to ID_NAME. Right then belongs to the text field and moves no focus, while Down leaves
    // the field for ID_CHECK; from there Right and Up go forward and back.
    EXPECT_THAT(FocusAfterEach({VK_TAB, VK_TAB, VK_TAB, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_UP}),
                ElementsAre(ID_CHECK, ID_PUSH, ID_NAME, ID_NAME, ID_CHECK, ID_PUSH, ID_CHECK));
    m_user.PressKey(VK_SHIFT, VK_TAB);
    EXPECT_EQ(FocusedId(), ID_NAME);
    // TRUE asks for the previous control. Before the first one comes the last, so the focus wraps
    // to the page's button.
    Send(m_frame, WM_NEXTDLGCTL, TRUE);
    EXPECT_EQ(FocusedId(), ID_PUSH);

    // This takes both ID_CHECK and ID_PUSH out of the round, which leaves ID_NAME as the one stop.
    ShowWindow(m_page, SW_HIDE);
    EXPECT_THAT(FocusAfterEach({VK_TAB}), ElementsAre(ID_NAME));
}

TEST_F(DialogTest, TheFocusOfAControlThatHidesGoesOnToTheNext)
{
    const HWND dialog = OpenModal(TEST_BUTTONS);
    m_user.Tap(GetDlgItem(dialog, ID_ALONE));
    ShowWindow(GetFocus(), SW_HIDE);
    EXPECT_EQ(FocusedId(), ID_PUSH);
}

TEST_F(DialogTest, EnterEscapeAndACloseRequestEndTheOutermostDialog)
{
    const std::pair<input::Event, int> cases[] = {{input::KeyDown{VK_RETURN}, IDOK},
                                                  {input::KeyDown{VK_ESCAPE}, IDCANCEL},
                                                  {input::CloseRequested{}, IDCANCEL}};
    for (const auto& [event, expected] : cases) {
        // The focus lies two dialogs deep, so the event has to find its way out to the frame.
        // ID_CHECK is used because Enter on the focused ID_PUSH would press that button instead of
        // giving IDOK.
        OpenNested([this] { SetFocus(GetDlgItem(m_page, ID_CHECK)); });
        m_user.Send(event);
        EXPECT_EQ(m_result, expected);
        EXPECT_EQ(LiveWindowCount(), 0);
    }
}

TEST_F(DialogTest, EnterPressesTheFocusedButtonOrElseTheDefaultOne)
{
    const HWND dialog = OpenModal(TEST_BUTTONS);
    m_user.PressKey(VK_RETURN);
    EXPECT_THAT(TakeReports(), ElementsAre(Report{ID_DEFAULT, BN_CLICKED}));
    SetFocus(GetDlgItem(dialog, ID_PUSH));
    m_user.PressKey(VK_RETURN);
    EXPECT_THAT(TakeReports(),
                ElementsAre(Report{ID_PUSH, BN_SETFOCUS}, Report{ID_PUSH, BN_CLICKED}));
}

TEST_F(DialogTest, EndingDuringInitialisationNeverShowsTheDialog)
{
    const HWND owner = CreateOwner();
    // EndDialog's nonzero return value doubles as the handler's answer. The dialog ends before its
    // loop starts, yet RunModal must still give 42 and enable the owner again.
    m_handlers[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) { return EndDialog(dialog, 42); };
    m_handlers[WM_SHOWWINDOW] = [](HWND, WPARAM, LPARAM) {
        ADD_FAILURE();
        return FALSE;
    };
    EXPECT_EQ(RunModal(TEST_EMPTY, owner), 42);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, OnlyTheInnermostOfTwoDialogsWithOneOwnerTakesInput)
{
    const HWND owner = CreateOwner();
    const HWND outer = OpenModal(TEST_BUTTONS, owner);
    // The handler stays inside RunModal until the inner dialog ends, so the outer dialog is in the
    // middle of a message all that time.
    m_handlers[WM_USER] = [&](HWND, WPARAM, LPARAM) { return RunModal(TEST_EMPTY, owner); };
    SetFocus(GetDlgItem(outer, ID_PUSH));
    // Posted, not sent: a sent message would hold up the test itself until the inner dialog was
    // closed.
    PostMessageW(outer, WM_USER, 0, 0);
    m_user.Settle();
    EXPECT_FALSE(IsWindowEnabled(outer));

    m_user.PressKey(VK_ESCAPE);
    // The inner result went back to the WM_USER handler. m_result belongs to the outer dialog,
    // which is still open.
    EXPECT_EQ(m_result, std::nullopt);
    // The owner was already disabled when the inner dialog opened, so the end of that dialog must
    // leave it so. It is the outer one that enables it.
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), GetDlgItem(outer, ID_PUSH));

    m_user.PressKey(VK_ESCAPE);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, AResultSurvivesMessagesSentAfterItWasSet)
{
    const HWND dialog = OpenModal(TEST_EMPTY);
    // TRUE says that the answer is in DWL_MSGRESULT. The outer call stores 7 and then sends the
    // same message with 8, which overwrites that slot. The outer caller must still get 7, so the
    // nested call may not leave its 8 behind.
    m_handlers[WM_USER] = [](HWND self, WPARAM result, LPARAM nests) {
        SetWindowLongW(self, DWL_MSGRESULT, static_cast<LONG_PTR>(result));
        if (nests)
            Send(self, WM_USER, result + 1);
        return TRUE;
    };
    EXPECT_EQ(Send(dialog, WM_USER, 7, TRUE), 7);
}

TEST_F(DialogTest, TheProcedureMayColourALabel)
{
    constexpr COLORREF kInk = RGB(200, 0, 0);
    constexpr COLORREF kPaper = RGB(250, 250, 0);
    OpenNested();
    const OwnedBrush paper(CreateSolidBrush(kPaper));
    // For this message the return value is itself the answer, a brush, and does not go through
    // DWL_MSGRESULT. The brush is merely lent: paper keeps ownership and has to outlive the
    // painting.
    m_handlers[WM_CTLCOLORSTATIC] = [&](HWND, WPARAM dc, LPARAM) {
        SetTextColor(FromParam<HDC>(dc), kInk);
        return ToParam(paper.get());
    };
    const HWND label = GetDlgItem(m_form, ID_LABEL);
    SetWindowTextW(label, u"HHH");
    m_user.Settle();
    EXPECT_THAT(m_device.Pixels(ScreenRectOf(label)), AllOf(Contains(kInk), Contains(kPaper)));
}

TEST_F(DialogTest, NumbersInFieldsAreReadWholeAndWithinRange)
{
    struct Case {
        const WCHAR* text;
        bool isSigned;
        // Empty where the text must be refused; the call then gives 0 and clears the flag.
        std::optional<UINT> value;
    };
    // Negative values are compared as their unsigned bit pattern, so -7 is 0U - 7. 4294967295 is
    // the largest unsigned value, and 2147483648 is one more than a signed number can hold. Blanks
    // around a number are accepted, but 12x is refused, not read as 12.
    const Case cases[] = {{u" 42 ", false, 42},
                          {u"-7", true, 0U - 7},
                          {u"-7", false, {}},
                          {u"4294967295", false, 0U - 1},
                          {u"2147483648", true, {}},
                          {u"12x", true, {}},
                          {u"", true, {}}};
    OpenNested();
    for (const auto& [text, isSigned, value] : cases) {
        SetDlgItemTextW(m_form, ID_NAME, text);
        BOOL translated = FALSE;
        EXPECT_EQ(GetDlgItemInt(m_form, ID_NAME, &translated, isSigned), value.value_or(0));
        EXPECT_EQ(translated, value.has_value());
    }
    SetDlgItemInt(m_form, ID_NAME, 0U - 12, TRUE);
    EXPECT_EQ(TextOf(GetDlgItem(m_form, ID_NAME)), u"-12");
}

} // namespace
