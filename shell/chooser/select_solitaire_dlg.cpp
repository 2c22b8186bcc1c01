/*
 * Runs the chooser's game list, filters and favourites. The filters are copied from the
 * preferences when the dialog is built and written back when it is destroyed, while changes to the
 * favourites go straight into the preferences. A change of filter hides the list and sends a
 * message that refills it from the catalogue. Rows carry catalogue indexes, and both accepting and
 * marking a favourite start from the index of the selected row.
 */
#include "shell/chooser/select_solitaire_dlg.h"

#include "appstate/messages.h"
#include "shell/chooser/favorites.h"
#include "shell/chooser/select_solitaire_metrics.h"
#include "shell/main_wnd.h"

#include <algorithm>

namespace {

Preferences& Prefs()
{
    return g_pMainWnd->m_prefs;
}

void ShowWaitCursor()
{
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

} // namespace

CSelectSolitaireDlg::CSelectSolitaireDlg()
    : CFramedDialog(IDD_SELECT_SOLITAIRE, 0, IDR_PLAY_CANCEL_BAR)
{
    // The wait cursor stays while the catalogue loads, until InitControls clears it.
    ShowWaitCursor();
    if (IsIntermediateFontScale()) {
        const LOGFONTW font{.lfHeight = kRowHeight.compact};
        m_listFont.reset(CreateFontIndirectW(&font));
    }
    m_filterCat = Prefs().filterCat;
    m_filterSkill = Prefs().filterSkill;
    m_filterTime = Prefs().filterTime;
    m_filterLetter = Prefs().filterLetter;
    m_favOnly = Prefs().filterFav;
    m_catalog = LoadCatalog();
}

// Runs however the dialog ends, so the filters are kept even when no game was accepted.
CSelectSolitaireDlg::~CSelectSolitaireDlg()
{
    Prefs().filterCat = m_filterCat;
    Prefs().filterSkill = m_filterSkill;
    Prefs().filterTime = m_filterTime;
    Prefs().filterLetter = m_filterLetter;
    Prefs().filterFav = m_favOnly;
}

int CSelectSolitaireDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    const HWND list = GetDlgItem(IDC_GAME_LIST);
    ::SetWindowLongW(list, GWL_USERDATA, ToParam(this));
    // The user data must be in place before the procedure is swapped, since ChooserListProc reads
    // the dialog from it for every message.
    m_oldListProc =
        FromParam<WNDPROC>(::SetWindowLongW(list, GWL_WNDPROC, ToParam(ChooserListProc)));
    InitControls();
    return FALSE;
}

// Stores the index of the game in the catalogue, not its gameId. Without a selected game the
// preference stays as it was and the dialog is kept open.
void CSelectSolitaireDlg::OnOKQuery(bool& proceed)
{
    const std::optional<int> game = SelectedGame();
    if (game)
        Prefs().curSolId = *game;
    proceed = game.has_value();
}

int CSelectSolitaireDlg::OnCommand(WPARAM wParam, LPARAM, bool& bHandled)
{
    // BN_CLICKED is 0, which is also the high word of a menu command, so IDM_PLAY arrives here
    // along with the buttons. The list's codes are compared together with its id, because a code's
    // meaning depends on the kind of control.
    if (HIWORD(wParam) == BN_CLICKED)
        OnClicked(LOWORD(wParam));
    else if (wParam == MAKEWPARAM(IDC_GAME_LIST, LBN_SELCHANGE))
        UpdateFavoriteButton();
    else if (wParam == MAKEWPARAM(IDC_GAME_LIST, LBN_SETFOCUS))
        OnListFocused();
    else if (HIWORD(wParam) == BN_SETFOCUS)
        OnButtonFocused(LOWORD(wParam));
    // Set for commands that matched nothing as well.
    bHandled = true;
    return 0;
}

LRESULT CSelectSolitaireDlg::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    switch (uMsg) {
    case UM_REFILL_LIST:
        Refill();
        bHandled = true;
        return 0;
    // The test relies on the chooser's controls having ids in one unbroken run, from 5020 for the
    // game list to 5033 for the favourites filter. Other items go to the base class.
    case WM_DRAWITEM:
        if (const auto& item = *FromParam<const DRAWITEMSTRUCT*>(lParam);
            item.CtlID >= IDC_GAME_LIST && item.CtlID <= IDC_FAVORITES_ONLY) {
            DrawItem(item);
            bHandled = true;
            return TRUE;
        }
        break;
    case WM_MEASUREITEM:
        if (auto* item = FromParam<MEASUREITEMSTRUCT*>(lParam);
            IsIntermediateFontScale() && item->CtlType == ODT_LISTVIEW)
            item->itemHeight = kRowHeight.compact;
        break;
    }
    return CFramedDialog::OnMessage(uMsg, wParam, lParam, bHandled);
}

// Takes Enter away from the list so that it plays the selected game. The key is swallowed even if
// no game is selected; other messages go on to the list's former procedure.
LRESULT CSelectSolitaireDlg::ChooserListProc(HWND list, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    auto& dialog = *FromParam<CSelectSolitaireDlg*>(::GetWindowLongW(list, GWL_USERDATA));
    if (uMsg != WM_KEYDOWN || wParam != VK_RETURN)
        return CallWindowProcW(dialog.m_oldListProc, list, uMsg, wParam, lParam);
    dialog.PlaySelectedGame();
    return 0;
}

void CSelectSolitaireDlg::InitControls()
{
    // The buttons become owner-drawn here, so their painting comes to the dialog as WM_DRAWITEM.
    for (const int id :
         {IDC_CATEGORY_BUTTON, IDC_SKILL_BUTTON, IDC_DURATION_BUTTON, IDC_LETTER_BUTTON,
          IDC_RESET_FILTERS, IDC_TOGGLE_FAVORITE, IDC_FAVORITES_ONLY})
        SendDlgItemMessageW(id, BM_SETSTYLE, BS_OWNERDRAW, FALSE);
    for (const DropDown& dropDown : m_dropDowns)
        PrepareDropDown(dropDown);
    SendDlgItemMessageW(IDC_GAME_LIST, LB_SETITEMHEIGHT, 0, Down(kRowHeight));
    FillList();
    ::ShowWindow(GetDlgItem(IDC_TOGGLE_FAVORITE), SW_HIDE);
    SetCursor(nullptr);
}

// The filters must all agree. With skill at 2 and the rest at kAnyValue, every game of skill 2
// passes.
bool CSelectSolitaireDlg::MatchesFilter(const CatalogEntry& entry) const
{
    return (m_filterCat == kAnyValue || entry.BelongsTo(m_filterCat)) &&
           (m_filterSkill == kAnyValue || entry.skill == m_filterSkill) &&
           (m_filterTime == kAnyValue || entry.duration == m_filterTime) &&
           (m_filterLetter == kAnyValue || entry.StartsWith(m_filterLetter));
}

void CSelectSolitaireDlg::FillList()
{
    // The row's text stays empty. Its item data holds the catalogue index, which SelectedGame
    // reads back.
    const auto addRow = [this](int itemData) {
        const LRESULT row = SendDlgItemMessageW(IDC_GAME_LIST, LB_ADDSTRING, 0, ToParam(u""));
        SendDlgItemMessageW(IDC_GAME_LIST, LB_SETITEMDATA, row, itemData);
    };
    SendDlgItemMessageW(IDC_GAME_LIST, LB_RESETCONTENT, 0, 0);
    for (int game = 0; game < std::ssize(m_catalog); ++game) {
        if ((!m_favOnly || IsFavorite(m_catalog[game])) && MatchesFilter(m_catalog[game]))
            addRow(game);
    }
    // An empty list gets one row with the catalogue's size as its data, one past the last index,
    // so it cannot be mistaken for a game.
    if (SendDlgItemMessageW(IDC_GAME_LIST, LB_GETCOUNT, 0, 0) == 0)
        addRow(Placeholder());
}

// The list is hidden first so that it does not show its rows coming and going. Refill shows it
// again.
void CSelectSolitaireDlg::RequestRefill()
{
    ::ShowWindow(GetDlgItem(IDC_GAME_LIST), SW_HIDE);
    SendMessageW(UM_REFILL_LIST, 0, 0);
}

void CSelectSolitaireDlg::Refill()
{
    ShowWaitCursor();
    FillList();
    // LB_ERR as the row clears the selection. The favourite button then has no game to act on,
    // which is why it is hidden below.
    SendDlgItemMessageW(IDC_GAME_LIST, LB_SETCURSEL, LB_ERR, 0);
    SendDlgItemMessageW(IDC_GAME_LIST, LB_SETTOPINDEX, 0, 0);
    ::ShowWindow(GetDlgItem(IDC_GAME_LIST), SW_SHOW);
    m_favButtonState = FavoriteButton::Hidden;
    ::ShowWindow(GetDlgItem(IDC_TOGGLE_FAVORITE), SW_HIDE);
    SetCursor(nullptr);
}

// Empty both when no row is selected and when the selected row is the placeholder, so callers may
// use the result as an index into the catalogue.
std::optional<int> CSelectSolitaireDlg::SelectedGame()
{
    const LRESULT row = SendDlgItemMessageW(IDC_GAME_LIST, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR)
        return std::nullopt;
    const auto game = static_cast<int>(SendDlgItemMessageW(IDC_GAME_LIST, LB_GETITEMDATA, row, 0));
    return game == Placeholder() ? std::nullopt : std::optional(game);
}

// Goes through OnOKQuery, so Enter in the list and the play command store the game in the same way
// as OK.
void CSelectSolitaireDlg::PlaySelectedGame()
{
    bool proceed = false;
    OnOKQuery(proceed);
    if (proceed)
        EndDialog(0);
}

void CSelectSolitaireDlg::ResetFilters()
{
    const auto isSet = [](const DropDown& dropDown) { return *dropDown.filter != kAnyValue; };
    // With nothing set the list would come out the same, so the refill is spared and the selection
    // survives.
    if (!m_favOnly && std::ranges::none_of(m_dropDowns, isSet))
        return;
    for (const DropDown& dropDown : m_dropDowns) {
        *dropDown.filter = kAnyValue;
        Repaint(dropDown.buttonId);
    }
    m_favOnly = false;
    Repaint(IDC_FAVORITES_ONLY);
    RequestRefill();
}

void CSelectSolitaireDlg::ToggleFavorite()
{
    const std::optional<int> game = SelectedGame();
    if (!game)
        return;
    const CatalogEntry& entry = m_catalog[*game];
    if (IsFavorite(entry))
        U16ListRemove(entry.gameId, Prefs().favList);
    else
        U16ListAppend(entry.gameId, Prefs().favList);

    UpdateFavoriteButton();
    // When only favourites are listed, the change alters which rows belong, and the refill also
    // clears the selection. Otherwise the rows stay and need just a repaint.
    if (m_favOnly)
        RequestRefill();
    else
        Repaint(IDC_GAME_LIST);
}

void CSelectSolitaireDlg::ToggleFavoritesOnly()
{
    m_favOnly = !m_favOnly;
    Repaint(IDC_FAVORITES_ONLY);
    RequestRefill();
}

// Offers the opposite of the game's present state. Without a selected game nothing changes, so a
// hidden button stays hidden.
void CSelectSolitaireDlg::UpdateFavoriteButton()
{
    const std::optional<int> game = SelectedGame();
    if (!game)
        return;
    m_favButtonState =
        IsFavorite(m_catalog[*game]) ? FavoriteButton::OffersFrom : FavoriteButton::OffersTo;
    ::ShowWindow(GetDlgItem(IDC_TOGGLE_FAVORITE), SW_SHOW);
    Repaint(IDC_TOGGLE_FAVORITE);
}

void CSelectSolitaireDlg::OnClicked(int id)
{
    switch (id) {
    case IDC_RESET_FILTERS:
        return ResetFilters();
    case IDC_TOGGLE_FAVORITE:
        return ToggleFavorite();
    case IDC_FAVORITES_ONLY:
        return ToggleFavoritesOnly();
    case IDM_PLAY:
        return PlaySelectedGame();
    }
    // Other ids are looked up among the drop-down buttons, and one that is not there is ignored.
    if (const auto dropDown = std::ranges::find(m_dropDowns, id, &DropDown::buttonId);
        dropDown != m_dropDowns.end())
        Open(*dropDown);
}

void CSelectSolitaireDlg::OnListFocused()
{
    m_focusReturnId = IDC_FAVORITES_ONLY;
    Close(LetterDropDown());
    // Gives the keyboard a row to start from, the topmost visible one. If that is the placeholder,
    // UpdateFavoriteButton finds no game and leaves the button hidden.
    if (SendDlgItemMessageW(IDC_GAME_LIST, LB_GETCURSEL, 0, 0) == LB_ERR) {
        const LRESULT topRow = SendDlgItemMessageW(IDC_GAME_LIST, LB_GETTOPINDEX, 0, 0);
        SendDlgItemMessageW(IDC_GAME_LIST, LB_SETCURSEL, topRow, 0);
        UpdateFavoriteButton();
    }
}

// Focus that lands on the hidden favourite button is passed to the control on its far side: to the
// favourites filter when coming from the list, and to the list when coming from the filter.
// Sending it back instead would trap the user on one side.
void CSelectSolitaireDlg::OnButtonFocused(int id)
{
    if (id == IDC_TOGGLE_FAVORITE) {
        if (m_favButtonState == FavoriteButton::Hidden)
            ::SetFocus(GetDlgItem(m_focusReturnId));
        return;
    }
    if (id == IDC_FAVORITES_ONLY)
        m_focusReturnId = IDC_GAME_LIST;
    Close(LetterDropDown());
}

bool CSelectSolitaireDlg::IsFavorite(const CatalogEntry& entry)
{
    return U16ListContains(entry.gameId, Prefs().favList);
}
