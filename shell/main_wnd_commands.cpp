// The main window's commands, from its menus, its bar and its accelerators.
#include "appstate/messages.h"
#include "gamefield/game_field.h"
#include "platform/dialogs.h"
#include "resources/resource.h"
#include "shell/dialogs/about_dlg.h"
#include "shell/dialogs/best_times_dlg.h"
#include "shell/dialogs/html_view_dlg.h"
#include "shell/dialogs/options_sheet.h"
#include "shell/dialogs/statistics_dlg.h"
#include "shell/main_wnd.h"
#include "shell/texts.h"

#include <string_view>
#include <utility>

namespace {

// Replaces each line feed by a break tag. For "a\nb" the feed is found at 1, so "a" and the tag
// are appended and start becomes 2; the next search fails, "b" is appended, and the result is
// "a<br>b". A trailing line feed ends the result with a tag.
CStrA WithHtmlLineBreaks(const CStrA& text)
{
    constexpr std::string_view kLineBreak = "<br>";
    CStrA html;
    CStrA line;
    for (int start = 0;;) {
        const int lineFeed = text.Find("\n", start, true, false);
        const int length =
            line.AssignMid(text, start, (lineFeed < 0 ? text.GetLength() : lineFeed) - start);
        html.Append(line.GetString(), length);
        if (lineFeed < 0)
            return html;
        html.Append(kLineBreak.data(), kLineBreak.size());
        start = lineFeed + 1;
    }
}

} // namespace

int CMainWnd::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // Without a game no menu command is carried out; it goes to the base class.
    if (!bHandled && HasGame())
        OnMenuCommand(LOWORD(wParam), bHandled);
    return bHandled ? 0 : CeWnd::OnCommand(wParam, lParam, bHandled);
}

void CMainWnd::OnMenuCommand(UINT command, bool& bHandled)
{
    // Assumed handled, which the default case takes back.
    bHandled = true;
    switch (command) {
    case IDM_HELP:
        return ShowRules();
    case IDM_UNDO:
        UndoMove();
        return;
    case IDM_SHOW_NEXT_MOVE:
        return ShowNextMove();
    case IDM_NEW_GAME:
    case IDM_RESTART:
        // The game being left counts as not won. This has to come before the deal, which sets
        // m_nElapsed to zero.
        RecordGameStatistics(false, m_nElapsed);
        return DealAgain(command);
    case IDM_OPTIONS:
        return ShowOptions();
    case IDM_SHOW_BEST_TIMES:
        return RunDialog(CBestTimesDlg());
    case IDM_ABOUT:
        return RunDialog(CAboutDlg());
    case IDM_SELECT_SOLITAIRE:
        return SelectSolitaire();
    case IDM_SHOW_STATISTICS:
        return ShowStatistics();
    default:
        bHandled = false;
    }
}

// False means that nothing was taken back and the player has been told. OnLost relies on this to
// go on to a new deal.
bool CMainWnd::UndoMove()
{
    if (!m_pEngine->UndoMove()) {
        PauseClock();
        ShowMessage(m_hWnd, IDS_NO_UNDO_TEXT, IDS_NO_UNDO_TITLE, MB_OK);
        ResumeClock();
        return false;
    }
    RebuildViews();
    RedrawWithCursor();
    return true;
}

void CMainWnd::ShowNextMove()
{
    // Repeated calls step through the possible moves. If FindMove answers for 0 and 1 only, the
    // first two calls flash those, and the third finds nothing at 2 and starts over at 0.
    std::optional<SolMove> move = m_pEngine->FindMove(m_nHint);
    if (!move) {
        m_nHint = 0;
        move = m_pEngine->FindMove(m_nHint);
    }
    if (move) {
        m_pGameField->FlashHint(*move);
        ++m_nHint;
    }
}

void CMainWnd::RunDialog(CFramedDialog&& dialog)
{
    // PauseClock also sets m_bResync, which ResumeClock leaves set, so the time spent in the
    // dialog is not counted.
    PauseClock();
    dialog.DoModal(m_hWnd);
    ResumeClock();
}

void CMainWnd::ShowRules()
{
    const CStrA html = WithHtmlLineBreaks(m_pEngine->Definition().rulesText.c_str());
    RunDialog(CHtmlViewDlg(IDS_GAME_RULES, Widen(html)));
}

void CMainWnd::ShowOptions()
{
    RunDialog(COptionsSheet());
    // Clearing the flag also lets NewDeal send its own checks again.
    if (!std::exchange(m_bSettingsChanged, false))
        return;
    if (IsPlayedByKeys())
        m_pGameField->ClearHighlight();
    m_pGameField->Redraw();
    // A newly set time limit may already have been passed.
    SendMessageW(UM_CHECK_GAME, 0, 0);
}

void CMainWnd::ShowStatistics()
{
    GameStatistics statistics;
    LoadGameStatistics(statistics);
    RunDialog(CStatisticsDlg(statistics));
}
