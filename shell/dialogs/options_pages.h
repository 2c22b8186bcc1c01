// The two pages of the options. Edits stay in the pages until COptionsSheet applies them.
#pragma once

#include "appstate/preferences.h"
#include "platform/controls.h"
#include "resources/resource.h"
#include "shell/framework/sheet_page.h"

#include <array>

// Sixteen is the fixed number of custom colours in the array that the Windows colour dialog works
// on, so the length must stay as it is.
extern std::array<COLORREF, 16> g_CustomColors;

// The helpers find controls by id and keep no copy of their state, so they work only while the
// page's window exists.
class COptionsPage : public CSheetPage {
public:
    using CSheetPage::CSheetPage;

protected:
    // A check box in the third, indeterminate state also counts as not checked.
    bool IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    void Check(int id, bool checked) { CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED); }

    void AddChoice(int id, const WCHAR* text)
    {
        SendDlgItemMessageW(id, CB_ADDSTRING, 0, ToParam(text));
    }
    // Without a selection the combo box answers CB_ERR, which is -1, so callers must test the
    // result before they use it as an index.
    int GetChoice(int id) { return static_cast<int>(SendDlgItemMessageW(id, CB_GETCURSEL, 0, 0)); }
    void SetChoice(int id, int index) { SendDlgItemMessageW(id, CB_SETCURSEL, index, 0); }
};

class CGamePage : public COptionsPage {
public:
    explicit CGamePage(CPageSheet& sheet) : COptionsPage(sheet, IDD_GAME_PAGE) {}

    // COptionsSheet::FillPages calls this ahead of the setters.
    void PrepareControls();

    bool GetTimedGame() const { return IsChecked(IDC_TIMED_GAME); }
    void SetTimedGame(bool timed) { Check(IDC_TIMED_GAME, timed); }

    // A limit that is not on offer selects nothing, and no selection reads as the longest.
    DWORD GetTimeLimit();
    void SetTimeLimit(DWORD minutes);
};

class CInterfacePage : public COptionsPage {
public:
    explicit CInterfacePage(CPageSheet& sheet) : COptionsPage(sheet, IDD_INTERFACE_PAGE) {}

    void PrepareControls();

    PlayMode GetPlayMode();
    // The enumerator's value is the index in the list, so the choices must stand in the order of
    // PlayMode, counted from 0.
    void SetPlayMode(PlayMode mode) { SetChoice(IDC_PLAY_MODE, static_cast<int>(mode)); }
    DWORD GetCardBack() const { return m_nCardBack; }
    void SetCardBack(DWORD design) { m_nCardBack = design; }
    COLORREF GetBackground() const { return m_crBackground; }
    // Only stores the colour. A sample that is already on the screen is not redrawn by this call.
    void SetBackground(COLORREF color) { m_crBackground = color; }
    bool GetAnimation() const { return IsChecked(IDC_ANIMATION); }
    void SetAnimation(bool animated) { Check(IDC_ANIMATION, animated); }
    bool GetShowTimer() const { return IsChecked(IDC_SHOW_TIMER); }
    void SetShowTimer(bool shown) { Check(IDC_SHOW_TIMER, shown); }
    bool GetSoftkeyMenu() const { return IsChecked(IDC_SOFTKEY_MENU); }
    void SetSoftkeyMenu(bool softkeys) { Check(IDC_SOFTKEY_MENU, softkeys); }

    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    void ChooseBackground();
    // A DRAWITEMSTRUCT comes with WM_DRAWITEM, which Windows sends to the owner of an owner-drawn
    // control.
    void DrawSample(const DRAWITEMSTRUCT& button) const;

    // Unlike the check boxes and the play mode, the card back and the background are held here.
    // Both are 0 until FillPages sets them.
    DWORD m_nCardBack = 0;
    COLORREF m_crBackground = 0;
};
