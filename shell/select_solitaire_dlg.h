// The chooser: the list of games, the filters above it and the favourites below. A game that is
// accepted is left in `curSolId`.
#pragma once

#include "platform/controls.h"
#include "resources/resource.h"
#include "shell/catalog.h"
#include "shell/framed_dialog.h"

#include <optional>

class CSelectSolitaireDlg : public CFramedDialog {
public:
    CSelectSolitaireDlg();
    ~CSelectSolitaireDlg() override;

    int OnInitDialog() override;
    void OnOKQuery(bool& proceed) override;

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
        int columns;
        int rows;
        int columnWidth; // until the first layout
        int CSelectSolitaireDlg::*filter;
        bool isOpen = false;

        bool Has(int listId) const
        {
            return listId >= firstListId && listId < firstListId + columns;
        }
        int ValueAt(int listId, int row) const { return (listId - firstListId) * rows + row; }
    };

    enum class FavoriteButton { Hidden, OffersTo, OffersFrom };

    static LRESULT ChooserListProc(HWND list, UINT uMsg, WPARAM wParam, LPARAM lParam);

    // The game list and the favourites
    // A row's item data is its game's index, or this in the one row that stands in for none.
    int Placeholder() const { return static_cast<int>(m_catalog.size()); }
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
    void Repaint(int id) { ::InvalidateRect(GetDlgItem(id), nullptr, TRUE); }
    static bool IsFavorite(const CatalogEntry& entry);

    // The drop-downs
    DropDown* DropDownWith(int listId);
    void PrepareDropDown(const DropDown& dropDown);
    void Open(DropDown& dropDown);
    void Close(DropDown& dropDown);
    void ReturnToButton(DropDown& dropDown);
    void TakeAnswer(DropDown& dropDown, int listId);
    bool KeepColumnsInStep(const DropDown& dropDown, int listId, UINT key);
    DropDown& LetterDropDown() { return m_dropDowns.back(); }

    // Layout
    void PlaceControls(SIZE client);
    void PlaceDropDowns(SIZE client);

    // Painting
    void DrawItem(const DRAWITEMSTRUCT& item);
    void DrawGameRow(const DRAWITEMSTRUCT& item) const;
    void DrawButtonFace(const DRAWITEMSTRUCT& item) const;

    OwnedFont m_listFont; // only at the intermediate font scale
    Catalog m_catalog;
    int m_filterCat = kAnyValue;
    int m_filterSkill = kAnyValue;
    int m_filterTime = kAnyValue;
    int m_filterLetter = kAnyValue;
    bool m_favOnly = false;
    std::array<DropDown, 4> m_dropDowns{{
        {IDC_CATEGORY_BUTTON, IDC_CATEGORY_LIST, 1, kOtherCategory + 1, 69,
         &CSelectSolitaireDlg::m_filterCat},
        {IDC_SKILL_BUTTON, IDC_SKILL_LIST, 1, kHighestSkill + 1, 51,
         &CSelectSolitaireDlg::m_filterSkill},
        {IDC_DURATION_BUTTON, IDC_DURATION_LIST, 1, kLongestDuration + 1, 51,
         &CSelectSolitaireDlg::m_filterTime},
        {IDC_LETTER_BUTTON, IDC_LETTER_LIST_1, 3, 9, 18, &CSelectSolitaireDlg::m_filterLetter},
    }};
    int m_focusReturnId = IDC_FAVORITES_ONLY; // who gets the focus in place of the hidden button
    FavoriteButton m_favButtonState = FavoriteButton::Hidden;
    WNDPROC m_oldListProc = nullptr;
};
