/*
 * Carries the options from the main window's preferences into two pages and back. CreatePages
 * makes the pages, FillPages prepares their controls and loads the preferences, and ApplyPages
 * reads the controls again. The preferences stay untouched until ApplyPages runs, so a cancelled
 * dialog needs nothing undone. A changed setting that affects the field also raises a flag in the
 * main window.
 */
#include "shell/dialogs/options_sheet.h"

#include "gamefield/game_field.h"
#include "platform/shell.h"
#include "shell/dialogs/html_view_dlg.h"
#include "shell/dialogs/options_pages.h"
#include "shell/main_wnd.h"
#include "window/scaling.h"

#include <utility>

namespace {

// For the settings after whose change the field has to be drawn and checked anew.
template <class Setting>
void ApplyFieldSetting(Setting& setting, Setting value)
{
    // The exchange stores the new value and gives back the old one to compare. The flag is only
    // ever raised here, so a later unchanged setting cannot take back an earlier change.
    if (std::exchange(setting, value) != value)
        g_pMainWnd->m_bSettingsChanged = true;
}

} // namespace

COptionsSheet::COptionsSheet()
    : CTabSheet(IDS_OPTIONS, IconBarBitmapId(), IDR_OK_MENU_BAR, IDR_OK_MENU_BAR)
{
}

void COptionsSheet::OnHelp()
{
    // Page 0 is the game page because CreatePages adds it first.
    const UINT textId = m_nCurPage == 0 ? IDS_GAME_PAGE_HELP : IDS_INTERFACE_PAGE_HELP;
    // The modal help takes the focus, so the control that had it is remembered and gets it back
    // afterwards.
    const HWND focus = GetFocus();
    SipShowIM(SIPF_OFF);
    CHtmlViewDlg(IDM_HELP, textId).DoModal(m_hWnd);
    SipShowIM(SIPF_OFF);
    ::SetFocus(focus);
}

template <class Page>
Page* COptionsSheet::AddNewPage(UINT titleId)
{
    auto page = std::make_unique<Page>(*this);
    // The pointer is taken before the move, which empties `page`. The sheet then owns the page,
    // and the returned pointer is only borrowed.
    Page* const added = page.get();
    AddPage(titleId, std::move(page));
    return added;
}

void COptionsSheet::CreatePages()
{
    m_pGamePage = AddNewPage<CGamePage>(IDS_GAME_PAGE);
    m_pInterfacePage = AddNewPage<CInterfacePage>(IDS_INTERFACE_PAGE);
}

void COptionsSheet::FillPages()
{
    // The controls are prepared before any value is set, since a combo box can select only an
    // entry that it already has.
    m_pGamePage->PrepareControls();
    m_pInterfacePage->PrepareControls();

    const Preferences& prefs = g_pMainWnd->m_prefs;
    m_pGamePage->SetTimedGame(prefs.timedGame);
    m_pGamePage->SetTimeLimit(prefs.timeLimit);
    m_pInterfacePage->SetAnimation(prefs.animation);
    m_pInterfacePage->SetPlayMode(prefs.playMode);
    m_pInterfacePage->SetBackground(prefs.bgColor);
    m_pInterfacePage->SetSoftkeyMenu(prefs.softkeyMenu);
    m_pInterfacePage->SetCardBack(prefs.cardBack);
    m_pInterfacePage->SetShowTimer(prefs.showTimer);
}

void COptionsSheet::ApplyPages()
{
    Preferences& prefs = g_pMainWnd->m_prefs;
    prefs.animation = m_pInterfacePage->GetAnimation();
    ApplyFieldSetting(prefs.playMode, m_pInterfacePage->GetPlayMode());
    ApplyFieldSetting(prefs.bgColor, m_pInterfacePage->GetBackground());
    ApplyFieldSetting(prefs.cardBack, m_pInterfacePage->GetCardBack());
    ApplyFieldSetting(prefs.showTimer, m_pInterfacePage->GetShowTimer());
    // Away from the standard font scale the check box is ignored. Both values are bool, so
    // flipping the preference makes it equal to the page's, and the mode is applied only on a real
    // change.
    if (IsStandardFontScale() && prefs.softkeyMenu != m_pInterfacePage->GetSoftkeyMenu()) {
        prefs.softkeyMenu = !prefs.softkeyMenu;
        g_pMainWnd->ApplySoftkeyMode();
    }
    g_pMainWnd->GetGameField()->CopyPlayOptions();
    prefs.timedGame = m_pGamePage->GetTimedGame();
    prefs.timeLimit = m_pGamePage->GetTimeLimit();
}
