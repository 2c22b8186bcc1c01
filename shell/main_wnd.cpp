/*
 * Builds the main window and takes it from one game to the next. OnCreate makes the menu bar, the
 * field and the engine, loads the preferences and then opens the chosen game. OpenChosenGame
 * resumes a stored state or falls back on NewDeal, and either way the views are rebuilt after the
 * engine has changed. HasGame, which looks at m_prefs.curSolId, decides whether there is anything
 * to play, save or time.
 */
#include "shell/main_wnd.h"

#include "appstate/messages.h"
#include "engine/database.h"
#include "gamefield/game_field.h"
#include "shell/chooser/select_solitaire_dlg.h"
#include "shell/main_menu_bar.h"
#include "shell/texts.h"
#include "window/scaling.h"

CMainWnd* g_pMainWnd = nullptr;

CMainWnd::CMainWnd() = default;
// Defined here because the unique_ptr members need their complete types, which the header only
// declares.
CMainWnd::~CMainWnd() = default;

int CMainWnd::OnCreate(CREATESTRUCTW*, bool& bHandled)
{
    m_pMenuBar = CreateMainMenuBar();
    if (!m_pMenuBar)
        return -1;
    m_pGameField = CreateGameField(m_hWnd, *this);
    if (!m_pGameField)
        return -1;
    // Made last, so that IsComplete can take the engine as proof of the bar and the field too.
    m_pEngine = std::make_unique<CSolEngine>(*this);
    m_pGameField->SetEngine(m_pEngine.get());

    LoadPreferences();
    if (IsStandardFontScale())
        ApplySoftkeyMode();
    else
        m_prefs.softkeyMenu = true;
    m_pGameField->CopyPlayOptions();

    StartTicking();
    // Without a game this only sets m_bOpenChooser, and the timer started above opens the chooser.
    OpenChosenGame(false);
    // RebuildViews has cleared the grids; a tick with the clock running builds them again.
    m_bRebuildGrids = IsPlayedByKeys();
    bHandled = true;
    return 0;
}

void CMainWnd::OnClose(bool&)
{
    SavePreferences();
    if (!HasGame())
        return;
    m_pEngine->SaveState();
    DestroyWindow();
}

void CMainWnd::OnDestroy(bool& bHandled)
{
    StopTicking();
    PostQuitMessage(0);
    CeWnd::OnDestroy(bHandled);
}

void CMainWnd::OnKeyDown(UINT nKey, UINT nRepCnt, UINT nFlags, bool& bHandled)
{
    if (IsPlayedByKeys()) {
        // Until the grids are built there is no cursor to move, so the key is dropped.
        if (!m_pGameField->HasGrids())
            return;
        bHandled = m_pGameField->PlayKey(nKey);
    }
    if (!bHandled)
        CeWnd::OnKeyDown(nKey, nRepCnt, nFlags, bHandled);
}

void CMainWnd::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    bHandled = true;
    CeWnd::OnSize(nType, cx, cy, bHandled);
    // A size message can arrive before OnCreate has made the field.
    if (m_pGameField)
        m_pGameField->MoveWindow(0, 0, cx, cy, TRUE);
}

void CMainWnd::OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled)
{
    bHandled = true;
    SHHandleWMSettingChange(m_hWnd, wFlag, ToParam(pszSection), &m_sai);
}

LRESULT CMainWnd::OnMessage(UINT uMsg, WPARAM wParam, LPARAM, bool&)
{
    switch (uMsg) {
    case WM_ACTIVATE:
        SipShowIM(SIPF_OFF);
        // Remembered for WM_EXITMENULOOP, which must not start the clock of a window in the
        // background.
        m_bActive = LOWORD(wParam) != WA_INACTIVE;
        if (!m_bActive)
            PauseClock();
        else if (HasGame())
            ResumeClock();
        break;
    case WM_ENTERMENULOOP:
        PauseClock();
        break;
    case WM_EXITMENULOOP: // also when another program has come to the front
        if (m_bActive)
            ResumeClock();
        break;
    case UM_SELECT_GAME:
        SelectSolitaire();
        break;
    case UM_CHECK_GAME:
        CheckGame();
        break;
    }
    return 0;
}

CStr CMainWnd::GameName() const
{
    return Widen(m_pEngine->Definition().name.c_str());
}

// The engine deals first, since the views are built from its piles. RestartClock makes the next
// count start afresh, so time from before the deal is not added to the zeroed m_nElapsed.
void CMainWnd::NewDeal(DWORD gameNumber, bool redraw)
{
    m_pEngine->StartGame(gameNumber);
    m_prefs.curGameNumber = gameNumber;
    m_nHint = 0;
    RebuildViews();
    RestartClock();
    m_nElapsed = 0;
    if (redraw)
        m_pGameField->Redraw();
    // While changed settings are pending, the check is left to ShowOptions. Otherwise it runs
    // before this call returns, and may itself deal again.
    if (!m_bSettingsChanged)
        SendMessageW(UM_CHECK_GAME, 0, 0);
}

void CMainWnd::RestartGame()
{
    NewDeal(m_prefs.curGameNumber, true);
}

void CMainWnd::SelectSolitaire()
{
    const LONG previous = m_prefs.curSolId;
    // Stored before the dialog opens, while the engine still holds the game being left.
    const bool isStored = HasGame() && m_pEngine->SaveState();
    CSelectSolitaireDlg().DoModal(m_hWnd);

    if (!HasGame()) {
        // With no game, OnClose saves the preferences and returns before DestroyWindow, so the
        // message loop is ended here.
        bool handled = false;
        OnClose(handled);
        PostQuitMessage(0);
        return;
    }
    // Reading back a game that could not be stored would lose it.
    if (isStored || m_prefs.curSolId != previous)
        OpenChosenGame(true);
}

bool CMainWnd::LoadGameDefinition()
{
    const auto record = LoadSolRecord(m_prefs.curSolId);
    if (!record || !m_pEngine->LoadDefinition(*record))
        m_prefs.curSolId = kNoGame;
    return HasGame();
}

void CMainWnd::ApplySoftkeyMode()
{
    m_pMenuBar->SetSoftkeyMode(m_prefs.softkeyMenu);
}

// Resumes the game where it was left, or deals it. Without a game the chooser opens instead.
void CMainWnd::OpenChosenGame(bool redraw)
{
    if (!HasGame() || !LoadGameDefinition()) {
        m_bOpenChooser = true;
        return;
    }
    SetWindowTextW(GameName().GetString());
    // NewDeal rebuilds the views and restarts the clock itself.
    if (!m_pEngine->LoadState())
        return NewDeal(0, redraw);

    m_bRestoreToConfirm = true;
    RebuildViews();
    RestartClock();
    if (redraw)
        RedrawWithCursor();
}

// Call this after any change of the engine's position. It leaves the grids empty, so play by keys
// also needs RedrawWithCursor.
void CMainWnd::RebuildViews()
{
    m_pGameField->BuildPileViews();
    m_pGameField->BuildCardImages();
    m_pGameField->ClearGrids();
}

void CMainWnd::RedrawWithCursor()
{
    if (IsPlayedByKeys())
        m_pGameField->BuildGrids();
    m_pGameField->Redraw();
}
