/*
 * Runs CePropertySheet as a modal sheet, a wizard and a modeless window under a simulated user.
 * The three pages share one log, where their overrides note what they are asked together with the
 * page's index, and a test can replace a usual answer by the event's name. Modal sheets run inside
 * m_user.Run, so the test goes on tapping and typing while the sheet is open, and m_result is set
 * only when DoModal or DoWizard returns. TakeLog empties the log, so an expectation covers the
 * steps since the last take.
 */
#include "platform/common_controls.h"
#include "resources/resource.h"
#include "tests/support/scaled_device.h"
#include "tests/support/user.h"
#include "tests/support/window_queries.h"
#include "tests/window/property_sheet/ids.h"
#include "window/property_page.h"
#include "window/property_sheet.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

platform::ResourceFile PageResources();

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

// Makes m_nResult readable and lets a test refuse an apply.
class Sheet : public CePropertySheet {
public:
    using CePropertySheet::m_nResult;

    // True means refusal: the sheet then stays open on its current page.
    bool OnSheetApply() override { return refusesApply; }

    bool refusesApply = false;
};

// Notes what it is asked, and gives the usual answer unless it has been told another.
class Page : public CePropertyPage {
public:
    // Passes its arguments on and adds a closing nullptr, so one constructor serves pages titled
    // by icon, by string number or by text.
    template <class... Arguments>
    explicit Page(Log& log, Arguments... arguments)
        : CePropertyPage(arguments..., nullptr), m_log(log)
    {
    }

    // The base handler is evaluated as an argument, so it runs before the note is written, and it
    // runs even when its result is replaced.
    int OnApply() override { return Answer("apply", CePropertyPage::OnApply()); }
    int OnKillActive() override { return Answer("leave", CePropertyPage::OnKillActive()); }
    LRESULT OnSetActive() override { return Answer("enter", CePropertyPage::OnSetActive()); }
    int OnQueryCancel() override { return Answer("cancel?", CePropertyPage::OnQueryCancel()); }
    LRESULT OnQuerySiblings(WPARAM, LPARAM) override { return Answer("query", 0); }
    void OnReset() override { Note("reset"); }
    void OnHelp() override { Note("help"); }
    void OnBack() override { Note("back"); }
    void OnNext() override { Note("next"); }

    // Keyed by the event word without the index. An entry holds for every later call until it is
    // removed.
    std::map<std::string, int> answers;

private:
    void Note(const std::string& event)
    {
        // This is the index of the page that writes the note, not of the one on show: with page 2
        // shown, a query passed round logs "query 0" and "query 1".
        m_log.push_back(event + " " + std::to_string(GetCurrentPage()));
    }

    template <class Result>
    Result Answer(const std::string& event, Result usual)
    {
        Note(event);
        // The test for presence comes first because answers[event] alone would insert a 0, which
        // would then count as a chosen answer.
        return answers.contains(event) ? answers[event] : usual;
    }

    Log& m_log;
};

class PropertySheetTest : public testing::Test {
protected:
    PropertySheetTest() { AddPages(); }

    // Needed again before a second run, because a sheet that has closed no longer holds its pages.
    void AddPages()
    {
        for (Page* page : {&m_name, &m_rules, &m_tall})
            m_sheet.AddPage(page);
    }

    void RunModal()
    {
        m_user.Run([this] { m_result = m_sheet.DoModal(u"Settings", nullptr, nullptr); });
    }

    void RunWizard()
    {
        m_user.Run([this] { m_result = m_sheet.DoWizard(u"Set-up", nullptr); });
    }

    // None while it is hidden.
    HWND Button(std::u16string_view label) const
    {
        // Looks at the sheet's direct children only, so a button that sits on a page is not found.
        HWND child = GetWindow(m_sheet, GW_CHILD);
        while (child && !(IsWindowVisible(child) && TextOf(child) == label))
            child = GetWindow(child, GW_HWNDNEXT);
        return child;
    }

    RECT TabRect(int index)
    {
        RECT tab{};
        SendMessageW(m_sheet.GetTabControl(), TCM_GETITEMRECT, index, ToParam(&tab));
        return tab;
    }

    void TapTab(int index)
    {
        const RECT tab = TabRect(index);
        m_user.Tap(m_sheet.GetTabControl(), {(tab.left + tab.right) / 2, tab.bottom / 2});
    }

    std::vector<std::u16string> TabTitles()
    {
        std::vector<std::u16string> titles;
        WCHAR text[64]{};
        TCITEMW item{TCIF_TEXT, text, std::size(text)};
        // The number of titles so far is the next index to ask for; the loop ends when the message
        // fails past the last tab.
        while (SendMessageW(m_sheet.GetTabControl(), TCM_GETITEMW, titles.size(), ToParam(&item)))
            titles.emplace_back(text);
        return titles;
    }

    // The tab is given separately because removals shift it: m_tall moves from tab 2 to tab 1 once
    // m_rules is gone.
    void ExpectShown(const Page& shown, int tab)
    {
        EXPECT_EQ(m_sheet.GetCurrentPageHwnd(), HWND(shown));
        EXPECT_EQ(SendMessageW(m_sheet.GetTabControl(), TCM_GETCURSEL, 0, 0), tab);
        for (const Page* page : {&m_name, &m_rules, &m_tall})
            EXPECT_EQ(page->IsWindowVisible(), page == &shown);
    }

    Log TakeLog() { return std::exchange(m_log, {}); }

    ScaledDevice m_device{{.resources = {PageResources()}}};
    Log m_log;
    // Has no title of its own, yet its tab reads Player; the other two take theirs from a string
    // number and a literal.
    Page m_name{m_log, IDD_NAME, IDI_APP, nullptr};
    Page m_rules{m_log, IDD_RULES, IDS_RULES};
    Page m_tall{m_log, IDD_TALL, u"Notes"};
    Sheet m_sheet;
    std::optional<int> m_result;
    // Declared last and so destroyed first, while the sheet and pages that a running program
    // refers to still exist.
    User m_user{m_device};
};

TEST_F(PropertySheetTest, OkAppliesThePagesThatWereShownAndLeavesTheSheetReusable)
{
    RunModal();
    EXPECT_THAT(TabTitles(), ElementsAre(u"Player", u"Rules", u"Notes"));
    m_user.Type(u"Ann");
    TapTab(2);
    ExpectShown(m_tall, 2);
    TapTab(0);
    EXPECT_EQ(TextOf(m_name.GetDlgItem(IDC_NAME)), u"Ann");
    EXPECT_THAT(TakeLog(), ElementsAre("enter 0", "leave 0", "enter 2", "leave 2", "enter 0"));

    m_user.PressKey(VK_RETURN);
    // The current page must agree to be left before any page is applied. Page 1 was never shown,
    // so it is not asked.
    EXPECT_THAT(TakeLog(), ElementsAre("leave 0", "apply 0", "apply 2"));
    // DoModal returns 1 for OK and 0 for a cancel, while m_nResult keeps the button's number.
    EXPECT_EQ(m_result, 1);
    EXPECT_EQ(m_sheet.m_nResult, IDOK);
    EXPECT_EQ(HWND(m_sheet), nullptr);
    EXPECT_EQ(HWND(m_name), nullptr);
    EXPECT_EQ(platform::LiveWindowCount(), 0U);

    m_sheet.AddPage(&m_rules);
    RunModal();
    EXPECT_THAT(TabTitles(), ElementsAre(u"Rules"));
    // An OK button on the page itself closes the sheet too.
    m_user.Tap(m_rules.GetDlgItem(IDOK));
    EXPECT_FALSE(m_user.ProgramIsRunning());
}

TEST_F(PropertySheetTest, CancellingAsksTheCurrentPageAndResetsThemAll)
{
    RunModal();
    TapTab(1);
    TakeLog();
    // A TRUE answer forbids the cancel, so no page is reset and the sheet stays.
    m_rules.answers["cancel?"] = TRUE;
    m_user.PressKey(VK_ESCAPE);
    EXPECT_THAT(TakeLog(), ElementsAre("cancel? 1"));

    m_rules.answers.clear();
    m_sheet.RestartWindows();
    m_rules.SendMessageW(WM_COMMAND, IDCANCEL, 0);
    m_user.Settle();
    // Page 2 was not shown and gets no reset. The restart asked for above is not reported either,
    // since a cancel returns 0.
    EXPECT_THAT(TakeLog(), ElementsAre("cancel? 1", "reset 0", "reset 1"));
    EXPECT_EQ(m_result, 0);
    EXPECT_EQ(m_sheet.m_nResult, IDCANCEL);
}

TEST_F(PropertySheetTest, APageThatCannotBeLeftHoldsTheSheet)
{
    RunModal();
    m_name.answers["leave"] = TRUE;
    TapTab(1);
    EXPECT_FALSE(m_sheet.SetCurSel(2));
    m_user.Tap(Button(u"OK"));
    ExpectShown(m_name, 0);
    // One "leave 0" for each attempt: the tap on the tab, SetCurSel and the OK button.
    EXPECT_THAT(TakeLog(), ElementsAre("enter 0", "leave 0", "leave 0", "leave 0"));
}

TEST_F(PropertySheetTest, ARefusedApplyKeepsTheSheetOpen)
{
    RunModal();
    TapTab(1);
    TapTab(2);
    m_sheet.refusesApply = true;
    m_user.Tap(Button(u"OK"));
    ExpectShown(m_tall, 2);

    m_sheet.refusesApply = false;
    // A page that rejects the apply is brought to the front, whereas the sheet's own refusal left
    // page 2 showing.
    m_rules.answers["apply"] = PSNRET_INVALID;
    EXPECT_FALSE(m_sheet.Apply());
    ExpectShown(m_rules, 1);
}

TEST_F(PropertySheetTest, ApplyIsOfferedWhileAnyPageIsChanged)
{
    RunModal();
    TapTab(1);
    const HWND apply = Button(u"Apply");
    EXPECT_FALSE(IsWindowEnabled(apply));
    m_sheet.SetChanged(&m_name);
    m_sheet.SetChanged(&m_rules);
    // m_rules is still changed, so the Apply button has to remain enabled.
    m_sheet.SetUnChanged(&m_name);
    TakeLog();

    m_user.Tap(apply);
    // Every page that was shown is applied, even page 0, whose change was withdrawn.
    EXPECT_THAT(TakeLog(), ElementsAre("leave 1", "apply 0", "apply 1"));
    EXPECT_FALSE(IsWindowEnabled(apply));
    EXPECT_TRUE(m_user.ProgramIsRunning());
}

TEST_F(PropertySheetTest, AfterALastingChangeItCanOnlyBeClosedAndReportsTheRestart)
{
    RunModal();
    m_sheet.RebootSystem();
    // The weaker request comes second and must not replace the reboot.
    m_sheet.RestartWindows();
    m_sheet.CancelToClose();
    // After CancelToClose the Escape key does nothing; the sheet is still there for the tap on
    // Close.
    m_user.PressKey(VK_ESCAPE);
    m_user.Tap(Button(u"Close"));
    EXPECT_EQ(m_result, ID_PSREBOOTSYSTEM);
}

TEST_F(PropertySheetTest, TheStartPageIsChosenOnceByIndexOrByTitle)
{
    m_sheet.SetStartPage(2);
    RunModal();
    ExpectShown(m_tall, 2);
    TapTab(0);
    ExpectShown(m_name, 0);
    m_user.PressKey(VK_ESCAPE);

    AddPages();
    m_sheet.SetStartPage(u"Rules");
    // An index past the end leaves the earlier choice by title in force.
    m_sheet.SetStartPage(3); // there is no such page
    RunModal();
    ExpectShown(m_rules, 1);
}

TEST_F(PropertySheetTest, PagesAreChosenAndRemovedWhetherOrNotTheyWereShown)
{
    RunModal();
    EXPECT_TRUE(m_sheet.SetCurSel(&m_tall));
    ExpectShown(m_tall, 2);
    m_sheet.RemovePage(&m_rules);
    ExpectShown(m_tall, 1);
    EXPECT_FALSE(m_sheet.SetCurSel(&m_rules));
    EXPECT_FALSE(m_sheet.SetCurSel(2));
    EXPECT_TRUE(m_sheet.SetCurSelByID(IDD_TALL));

    // Removes the page on show, which was also the last, so the one before it takes its place.
    m_sheet.RemovePage(1);
    ExpectShown(m_name, 0);
    EXPECT_FALSE(m_tall.IsWindow());
    EXPECT_THAT(TabTitles(), ElementsAre(u"Player"));
}

TEST_F(PropertySheetTest, PagesThatSendEachOtherRoundLeaveTheCurrentOneShown)
{
    // A page may answer "enter" with a template number to send the user elsewhere. These two name
    // each other, so the sheet has to give up and stay on page 0.
    m_rules.answers["enter"] = IDD_TALL;
    m_tall.answers["enter"] = IDD_RULES;
    RunModal();
    TapTab(1);
    ExpectShown(m_name, 0);
}

TEST_F(PropertySheetTest, SiblingsAreAskedUntilOneAnswers)
{
    RunModal();
    TapTab(1);
    TapTab(2);
    TakeLog();
    m_rules.answers["query"] = 7;
    EXPECT_EQ(m_sheet.QuerySiblings(0, 0), 7);
    m_sheet.PressButton(PSBTN_HELP);
    m_user.Settle();
    // Page 1 gave a nonzero answer, so page 2 was not asked.
    EXPECT_THAT(TakeLog(), ElementsAre("query 0", "query 1", "help 2"));
}

TEST_F(PropertySheetTest, APageFillsTheRoomAboveTheButtonsAndScrollsIfItMust)
{
    RunModal();
    TapTab(2);
    // The second turn repeats the checks after the screen has been rotated.
    for (int turn = 0; turn < 2; ++turn) {
        const RECT page = ScreenRectOf(m_tall);
        EXPECT_EQ(page.right, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_EQ(page.top, ScreenRectOf(m_sheet.GetTabControl()).bottom);
        EXPECT_LE(page.bottom, ScreenRectOf(Button(u"OK")).top);
        EXPECT_TRUE(m_tall.GetStyle() & WS_VSCROLL);
        m_user.Send(platform::input::ScreenRotated{});
    }
}

TEST_F(PropertySheetTest, AWizardStepsThroughThePagesThatAgreeToBeShown)
{
    // In a wizard -1 means that the page is to be skipped, in either direction: Next goes from 0
    // past 1 to 2, and Back returns the same way.
    m_rules.answers["enter"] = -1;
    RunWizard();
    EXPECT_FALSE(IsWindowVisible(m_sheet.GetTabControl()));
    EXPECT_FALSE(IsWindowEnabled(Button(u"< Back")));
    m_user.Tap(Button(u"Next >"));
    ExpectShown(m_tall, 2);
    m_user.Tap(Button(u"< Back"));
    EXPECT_THAT(TakeLog(), ElementsAre("enter 0", "next 0", "leave 0", "enter 1", "enter 2",
                                       "back 2", "leave 2", "enter 1", "enter 0"));

    // Enter acts as Next here and leads to the last page, where Finish is offered and the
    // following Enter presses it.
    m_user.PressKey(VK_RETURN);
    EXPECT_TRUE(Button(u"Finish"));
    m_user.PressKey(VK_RETURN);
    EXPECT_EQ(m_result, 1);
    EXPECT_EQ(m_sheet.m_nResult, IDOK);
}

TEST_F(PropertySheetTest, AWizardShowsTheButtonsThatItIsToldTo)
{
    RunWizard();
    m_sheet.SetWizButtons(PSWIZB_NEXT);
    m_user.Tap(Button(u"Next >"));
    EXPECT_FALSE(IsWindowEnabled(Button(u"< Back")));

    m_sheet.SetFinishText(u"Deal");
    EXPECT_FALSE(Button(u"< Back") || Button(u"Next >"));
    m_user.Tap(Button(u"Deal"));
    EXPECT_EQ(m_result, 1);
}

TEST_F(PropertySheetTest, AModelessSheetHasNoPageOnceTheUserIsDone)
{
    ASSERT_TRUE(m_sheet.Create(u"Settings", nullptr));
    // The slot must be clear again once Create has returned.
    EXPECT_EQ(g_tlsPropertySheet.GetValue(), nullptr);
    m_sheet.SetTitle(PSH_PROPTITLE, u"Klondike");
    EXPECT_EQ(TextOf(m_sheet), u"Properties for Klondike");

    MSG tab{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = VK_TAB};
    EXPECT_TRUE(m_sheet.IsDialogMessageW(&tab));
    EXPECT_EQ(GetFocus(), Button(u"OK"));

    m_user.Tap(Button(u"OK"));
    // OK leaves a modeless sheet's window alive; the null page handle is the caller's sign to
    // destroy it.
    EXPECT_EQ(m_sheet.GetCurrentPageHwnd(), nullptr);
    EXPECT_TRUE(m_sheet.DestroyWindow());
    EXPECT_EQ(platform::LiveWindowCount(), 0U);
}

TEST_F(PropertySheetTest, ASheetFailsWithoutPagesOrWithAMissingTemplate)
{
    EXPECT_FALSE(CePropertySheet().Create(u"Empty", nullptr));

    CePropertyPage missing(u"MISSING", u"Missing", nullptr);
    m_sheet.AddPage(&missing);
    RunModal();
    EXPECT_EQ(m_result, -1);
    // The missing template belongs to the fourth page, yet the sheet fails before even the first
    // one is entered.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
