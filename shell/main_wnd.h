// The program's one top-level window. It owns the menu bar, the game field and the engine, turns
// commands into game operations and dialogs, keeps the time, and sees when a game has ended.
#pragma once

#include "appstate/app_state.h"
#include "platform/shell.h"
#include "utility/str.h"
#include "window/wnd.h"

#include <ctime>
#include <initializer_list>
#include <memory>

class CFramedDialog;
class CGameField;
class CMainMenuBar;
class CSolEngine;

class CMainWnd : public CeWnd, public CAppState {
public:
    CMainWnd();
    ~CMainWnd() override;

    void OnClose(bool& bHandled) override;
    int OnCreate(CREATESTRUCTW* pCreate, bool& bHandled) override;
    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnDestroy(bool& bHandled) override;
    void OnKeyDown(UINT nKey, UINT nRepCnt, UINT nFlags, bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    void OnTimer(UINT nIDEvent, bool& bHandled) override;
    void OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // The window lives on when OnCreate fails, so its creator has to ask.
    bool IsComplete() const { return m_hWnd && m_pEngine; }

    CGameField* GetGameField() const { return m_pGameField.get(); }
    CSolEngine* GetEngine() const { return m_pEngine.get(); }
    CStr GameName() const;

    void OnMenuCommand(UINT command, bool& bHandled);
    // Number 0 is a random deal.
    void NewDeal(DWORD gameNumber, bool redraw);
    void RestartGame();
    bool UndoMove();
    void ShowNextMove();
    void SelectSolitaire();
    // When it fails, no game is chosen any more.
    bool LoadGameDefinition();
    void ApplySoftkeyMode();

    void LoadPreferences();
    void SavePreferences() const;

private:
    bool HasGame() const { return m_prefs.curSolId != kNoGame; }
    bool IsPlayedByKeys() const { return IsKeyboardMode(m_prefs.playMode); }
    void OpenChosenGame(bool redraw);
    void RebuildViews();
    void RedrawWithCursor();

    // Commands
    void RunDialog(CFramedDialog&& dialog);
    void ShowRules();
    void ShowOptions();
    void ShowStatistics();

    // The clock
    void StartTicking();
    void StopTicking();
    void PauseClock();
    void ResumeClock() { m_bPaused = false; }
    void RestartClock();
    bool CountSeconds();
    bool IsTimeUp() const;

    // The end of a game
    void CheckGame();
    void OnWon();
    void OnLost();
    void OnTimeUp();
    int AskHowToGoOn(UINT titleId, UINT textId, UINT menuBarId,
                     std::initializer_list<UINT> commands);
    void DealAgain(int command);

    std::unique_ptr<CMainMenuBar> m_pMenuBar;
    std::unique_ptr<CGameField> m_pGameField;
    std::unique_ptr<CSolEngine> m_pEngine;
    SHACTIVATEINFO m_sai{.cbSize = sizeof(SHACTIVATEINFO)};

    std::time_t m_tLast = 0; // up to when the seconds of play are counted
    bool m_bActive = false;
    bool m_bPaused = true;
    bool m_bResync = true; // m_tLast is from before a pause

    // Work for the next tick
    bool m_bRebuildGrids = false;
    bool m_bOpenChooser = false;
    bool m_bRestoreToConfirm = false; // a game restored and not yet shown through a tick
};

// Between InitInstance and ExitInstance.
extern CMainWnd* g_pMainWnd;
