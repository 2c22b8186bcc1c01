// The chooser: the list of games, the filters above it and the favourites below. A game that is
// accepted is left in `curSolId`.
#pragma once

#include "platform/controls.h"
#include "resources/resource.h"
#include "shell/chooser/catalog.h"
#include "shell/framework/framed_dialog.h"

#include <array>
#include <optional>

class ListView;
class Strip;

// Both the constructor and the destructor use the preferences of the main window, so that window
// must exist for the dialog's whole life.
class CSelectSolitaireDlg : public CFramedDialog {
public:
    CSelectSolitaireDlg();
    ~CSelectSolitaireDlg() override;

    int OnInitDialog() override;
    void OnOKQuery(bool& proceed) override;
    void OnCancelQuery(bool& proceed) override;

    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    LRESULT OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled) override;
    void OnLButtonDown(UINT nFlags, POINT point, bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    // A filter's values run down the columns of its drop-down, which are lists with successive ids.
    struct DropDown {
        int buttonId;
        int firstListId;
        // Points to the dialog's own filter member, so a write through it takes effect in
        // MatchesFilter at the next refill.
        int* filter;
        // Values run from 0, which lets every game through, up to and including this one.
        int lastValue;
        int columns = 1;
        bool isOpen = false;

        // The extra 1 is for the value 0. The letters have 27 values in 3 columns, so 9 rows. The
        // division must come out even, or the last values would have no row.
        int Rows() const { return (lastValue + 1) / columns; }
        bool Has(int listId) const
        {
            // The letter columns have the ids 5028 to 5030, which must stay successive in the
            // resource numbers.
            return listId >= firstListId && listId < firstListId + columns;
        }
        // Row 4 of the second letter column gives 1 * 9 + 4 = 13, the letter M. Rows count from 0.
        int ValueAt(int listId, int row) const { return (listId - firstListId) * Rows() + row; }
    };

    // Hidden goes with having no selected game; the other two tell whether a click adds the game
    // to the favourites or takes it out.
    enum class FavoriteButton { Hidden, OffersTo, OffersFrom };

    static constexpr int kLetterColumns = 3;
    // Indexed by the filter's value, so the order must match the category numbers and the label
    // for any value comes first. A label too few would leave a null pointer at the end.
    static constexpr std::array<const WCHAR*, kOtherCategory + 1> m_catLabels{
        u"All",      u"Addition", u"Canfield", u"Castle",  u"Fan",   u"40Thieves",
        u"FreeCell", u"Klondike", u"Spider",   u"Terrace", u"Yukon", u"Other"};
    // Indexed in the same way: the catalogue's duration 1 is the label below three minutes.
    static constexpr std::array<const WCHAR*, kLongestDuration + 1> m_timeLabels{
        u"All", u"<3m", u"3-5m", u"5-10m", u">10m"};
    static constexpr std::array<const WCHAR*, kLastLetter + 1> m_letterLabels{
        u"All", u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M",
        u"N",   u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z"};

    static LRESULT ChooserListProc(HWND list, UINT uMsg, WPARAM wParam, LPARAM lParam);

    // The game list and the favourites
    void InitControls();
    bool MatchesFilter(const CatalogEntry& entry) const;
    void FillList();
    void RequestRefill();
    void Refill();
    std::optional<int> SelectedGame();
    void PlaySelectedGame();
    void ResetFilters();
    void ToggleFavorite();
    void ToggleFavoritesOnly();
    void UpdateFavoriteButton();
    void OnClicked(int id);
    void OnListFocused();
    void OnButtonFocused(int id);
    // Marks the control as needing paint, background included; the drawing itself comes later with
    // its paint message.
    void Repaint(int id) { ::InvalidateRect(GetDlgItem(id), nullptr, TRUE); }
    static bool IsFavorite(const CatalogEntry& entry);
    // A row's item data is its game's index, or this in the one row that stands in for none.
    int Placeholder() const { return static_cast<int>(m_catalog.size()); }

    // The drop-downs
    DropDown* DropDownWith(int listId);
    ListView Column(const DropDown& dropDown, int column) const;
    void PrepareDropDown(const DropDown& dropDown);
    void Open(DropDown& dropDown);
    void Close(DropDown& dropDown);
    bool CloseOpenDropDown();
    void ReturnToButton(DropDown& dropDown);
    void TakeAnswer(DropDown& dropDown, int listId);
    bool KeepColumnsInStep(const DropDown& dropDown, int listId, UINT key);
    // Relies on the letters being the last entry of m_dropDowns.
    DropDown& LetterDropDown() { return m_dropDowns.back(); }

    // Layout
    void PlaceControls(SIZE client);
    void PlaceDropDowns(SIZE client);

    // Painting
    void DrawItem(const DRAWITEMSTRUCT& item);
    void DrawGameRow(const DRAWITEMSTRUCT& item) const;
    static void DrawDropDownRow(const DRAWITEMSTRUCT& item, int value);
    void DrawButtonFace(int id, const Strip& button) const;

    OwnedFont m_listFont; // only at the intermediate font scale
    // Row data and the accepted game are indexes into this, so its order must not change while the
    // list holds rows.
    Catalog m_catalog;
    // The working copies of the filters, in which kAnyValue switches a filter off.
    int m_filterCat = kAnyValue;
    int m_filterSkill = kAnyValue;
    int m_filterTime = kAnyValue;
    int m_filterLetter = kAnyValue;
    bool m_favOnly = false;
    // Ties each filter to its button, its first list and its highest value. Entries that name no
    // column count have one column. A new filter has to go before the letters, and ResetFilters
    // then clears it without further code.
    std::array<DropDown, 4> m_dropDowns{{
        {IDC_CATEGORY_BUTTON, IDC_CATEGORY_LIST, &m_filterCat, kOtherCategory},
        {IDC_SKILL_BUTTON, IDC_SKILL_LIST, &m_filterSkill, kHighestSkill},
        {IDC_DURATION_BUTTON, IDC_DURATION_LIST, &m_filterTime, kLongestDuration},
        {IDC_LETTER_BUTTON, IDC_LETTER_LIST_1, &m_filterLetter, kLastLetter, kLetterColumns},
    }};
    int m_focusReturnId = IDC_FAVORITES_ONLY; // who gets the focus in place of the hidden button
    // Has to change together with the button's visibility, since OnButtonFocused goes by this and
    // does not ask the window.
    FavoriteButton m_favButtonState = FavoriteButton::Hidden;
    // Null until OnInitDialog replaces the list's procedure. ChooserListProc hands on to it
    // whatever it does not handle itself.
    WNDPROC m_oldListProc = nullptr;
};
