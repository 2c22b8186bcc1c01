// Where every card and empty pile was drawn, in drawing order: what the stylus hits, and what the
// keyboard cursor moves over.
#pragma once

#include "appstate/preferences.h"
#include "gamefield/keyboard_grid.h"
#include "gamefield/views.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

struct LayoutItem {
    RECT rect;
    RECT visRect; // what later selectable items leave uncovered, as last computed
    WORD pile;
    WORD card; // or kPileBase
    bool selectable;

    CardPlace Place() const { return {pile, card}; }
};

struct PileBox {
    RECT rect;
    WORD minCard; // the lowest that is selectable
};

class CLayoutMap {
public:
    using PlaceFilter = std::function<bool(CardPlace)>;

    explicit CLayoutMap(const FieldMetrics& metrics) : m_pMetrics(&metrics) {}

    // While the items are kept, ClearItems and AddItem do nothing.
    void KeepItems(bool keep) { m_bKeepItems = keep; }
    void ClearItems();
    void AddItem(POINT corner, CardPlace place, bool selectable);
    const std::vector<LayoutItem>& Items() const { return m_pItems; }

    // The topmost item at the point.
    std::optional<LayoutItem> HitTest(POINT point) const;

    // The corner of the card under this position of the pile, or else of the pile itself.
    POINT GetCardPosition(WORD pile, WORD index) const;

    // The cursor goes to the element nearest to where it was. Wherever a highlight is asked for,
    // it is the place of the card that is picked up, or nowhere.
    void BuildGrids(PlayMode mode, const PlaceFilter& isSelectable, CardPlace highlight);
    void ClearGrids();
    bool HasGrids() const;

    // Without grids there is no cursor, and these do nothing.
    CardPlace GetCursor() const;
    void DrawCursor(HDC dc);
    void NoteCursorPoint();

    // Each tells whether the cursor has moved.
    bool MoveCursorLeft(CardPlace highlight);
    bool MoveCursorRight(CardPlace highlight);
    bool MoveCursorUp(CardPlace highlight);
    bool MoveCursorDown(CardPlace highlight);

private:
    struct Arrow {
        bool (CLayoutMap::*step)(WORD element, CardPlace highlight);
        const KeyboardGrid& across; // the grid that `step` does not use
        int direction;
        Fan along;
        Fan against;
    };

    bool IsPileWise() const { return !m_ppBoxes.empty(); }
    std::optional<WORD> FindItem(CardPlace place) const;
    void ComputeVisibleRect(WORD item);
    void ComputeVisibleRects();

    void SetAllSelectable(const PlaceFilter& isSelectable);
    PileBox ComputePileBox(WORD pile) const;
    std::vector<GridElement> SelectableItems() const;
    std::vector<GridElement> BuildPileBoxes();

    int DistanceFromCursor(const RECT& rect) const;
    WORD NearestElement(const KeyboardGrid::Line& elements) const;
    void PlaceCursorInPile(WORD pile, CardPlace highlight);
    bool MoveCursorTo(std::optional<WORD> element, CardPlace highlight);

    bool PrevInRow(WORD element, CardPlace highlight);
    bool NextInRow(WORD element, CardPlace highlight);
    bool PrevInColumn(WORD element, CardPlace highlight);
    bool NextInColumn(WORD element, CardPlace highlight);

    bool MoveCursor(const Arrow& arrow, CardPlace highlight);
    bool StepFromEarlierEntry(const Arrow& arrow, WORD element, CardPlace highlight);
    bool StepAlongFan(const Arrow& arrow, CardPlace highlight);
    void JumpToNextPile(const Arrow& arrow, CardPlace highlight);

    std::vector<LayoutItem> m_pItems;
    const FieldMetrics* m_pMetrics;
    bool m_bKeepItems = false;

    // The grids' elements are piles in pile-wise play, which alone has boxes, and items otherwise.
    std::map<WORD, PileBox> m_ppBoxes;
    KeyboardGrid m_ppRows;
    KeyboardGrid m_ppColumns;
    std::vector<CardPlace> m_gridLayout; // the items that the grids were built on

    WORD m_nCursor = 0;
    POINT m_ptCursor{};
};
