// Paints the field into its back buffer, and notes in the layout map where everything went.
#include "appstate/play_time.h"
#include "engine/layout.h"
#include "gamefield/game_field.h"
#include "window/scaling.h"
#include "window/window_context.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kNoFanLimit = 0x7FFF;
constexpr SIZE kUnknownFanStep{1, 1};

// From the field's bottom right corner.
constexpr int kClockLeft = 70;
constexpr int kClockTop = 20;
constexpr int kClockRight = 10;

std::optional<DWORD> ClockSeconds(const CAppState& app)
{
    if (!app.m_prefs.showTimer)
        return std::nullopt;
    if (!app.m_prefs.timedGame)
        return app.m_nElapsed;
    // A timed game counts down: a limit of 5 minutes with 90 seconds played leaves 300 - 90 = 210.
    // Past the limit the clock stays at 0, where the unsigned difference would wrap round.
    const DWORD limit = app.m_prefs.timeLimit * kSecondsPerMinute;
    return limit > app.m_nElapsed ? limit - app.m_nElapsed : 0;
}

int FanLimit(const PileView& view, int extent)
{
    if (view.fanLimit == 0)
        return kNoFanLimit;
    return AnchorCoord(view.fanLimit, extent, kLayoutGrid, view.fanLimitAnchor);
}

SIZE FullFanStep(Fan fan, const FieldMetrics& metrics)
{
    // The comparisons give 0 or 1, so the step gets its sign from the direction: FAN_LEFT gives
    // {-stepX, 0}, and no fan gives {0, 0}.
    return {metrics.stepX * ((fan == FAN_RIGHT) - (fan == FAN_LEFT)),
            metrics.stepY * ((fan == FAN_DOWN) - (fan == FAN_UP))};
}

} // namespace

void CGameField::OnPaint(bool&)
{
    Render();
    // A paint message needs a paint context, which marks the window as up to date; with a plain
    // client context Windows would send the message again.
    BlitTo(PaintContext(m_hWnd).Get());
}

void CGameField::Redraw()
{
    // Without the flag Render would keep the old picture as long as window size and clock are
    // unchanged.
    m_bDirty = true;
    Render();
    BlitToWindow();
}

void CGameField::BlitTo(HDC dc) const
{
    m_backBuffer.DrawTo(dc, {m_rcClient.left, m_rcClient.top});
}

void CGameField::BlitToWindow() const
{
    BlitTo(ClientContext(m_hWnd).Get());
}

// The clock's text is blended with what lies under it, so it is only ever drawn on a fresh picture.
void CGameField::Render()
{
    if (ClientRectOf(m_hWnd) != m_rcClient) {
        CreateBackBuffer();
        if (HasGrids())
            FitGridsToWindow();
    }
    // Comparing optionals also notices a clock that was switched on or off.
    if (m_bDirty || ClockSeconds(m_app) != m_shownSeconds)
        Repaint();
}

void CGameField::Repaint()
{
    const HDC dc = m_backBuffer.Context();
    FillSolidRect(dc, m_rcClient, m_app.m_prefs.bgColor);
    // The piles enter their cards again as they are drawn, so the map matches the new picture.
    m_pLayoutMap->ClearItems();
    for (const PileOrderEntry entry : m_pPileOrder)
        DrawPile(entry.pile);
    if (IsKeyboardMode(m_nPlayMode))
        m_pLayoutMap->DrawCursor(dc);

    m_shownSeconds = ClockSeconds(m_app);
    if (m_shownSeconds)
        DrawClock(dc, *m_shownSeconds);
    // The fill above wiped out the lifted run, which goes back last to lie over piles and clock.
    if (IsDragging())
        m_pDragImage->Show(dc, m_rcDrag.TopLeft());
    m_bDirty = false;
}

void CGameField::DrawPile(WORD pile)
{
    const PileView& view = m_metrics.piles[pile];
    if (!view.visible)
        return;
    // The lifted run starts at m_nSelCard, which is thus also the number of cards that stay: with
    // card 3 lifted, cards 0 to 2 are shown.
    const WORD shown = IsDragging() && pile == m_nSelPile ? m_nSelCard : view.cardCount();
    CePoint corner = PileCorner(view);

    if (shown == 0) {
        DrawBase(pile, corner);
    } else if (view.fan != FAN_NONE) {
        const SIZE step = FanStep(view, corner, shown);
        for (WORD card = 0; card < shown; ++card, corner += step)
            DrawPileCard({pile, card}, corner);
    } else {
        // A sliver of the second card tells a stack from a single card.
        if (shown >= 2) {
            // This card is drawn without an entry in the layout map; in a stack just the top one
            // gets an entry.
            DrawCard(m_backBuffer.Context(), corner, view.cards[shown - 2]);
            ++corner.y;
        }
        DrawPileCard({pile, static_cast<WORD>(shown - 1)}, corner);
    }
}

void CGameField::DrawBase(WORD pile, POINT corner)
{
    const PileView& view = m_metrics.piles[pile];
    const bool open = view.emptyKind != EMPTY_CLOSED;
    if (open) {
        m_pCardStyle->PaintPileMarker(m_backBuffer.Context(), corner, view);
        if (pile == m_nHighlightPile)
            m_pCardStyle->InvertCard(m_backBuffer.Context(), corner);
    }
    m_pLayoutMap->AddItem(corner, {pile, kPileBase}, open);
}

void CGameField::DrawPileCard(CardPlace place, POINT corner)
{
    const CardView& view = m_metrics.CardAt(place);
    DrawCard(m_backBuffer.Context(), corner, view);
    if (place == Highlight())
        m_pCardStyle->InvertCard(m_backBuffer.Context(), corner);

    const SolCard& card = m_pEngine->Cards()[view.cardId];
    m_pLayoutMap->AddItem(corner, place, card.movable || !card.exposed);
}

void CGameField::DrawCard(HDC dc, POINT corner, const CardView& card) const
{
    if (card.faceUp)
        m_pImageCache->DrawFace(dc, corner, card.suit, card.rank);
    else
        m_pImageCache->DrawBack(dc, corner, m_app.m_prefs.cardBack);
}

CePoint CGameField::PileCorner(const PileView& view) const
{
    const int x = AnchorCoord(view.x, m_rcClient.Width(), kLayoutGrid, view.anchorX);
    const int y = AnchorCoord(view.y, m_rcClient.Height(), kLayoutGrid, view.anchorY);
    // The pile's coordinates stand for the middle of its first card, not its corner.
    return {x - m_metrics.cardWidth / 2, y - m_metrics.cardHeight / 2};
}

// A fan closes up to stay within the window and within its limit.
SIZE CGameField::FanStep(const PileView& view, POINT corner, int cardCount) const
{
    // One card needs no step, and the divisor below would be zero.
    if (cardCount < 2)
        return {};
    const auto fit = [&](int room, int extent, int fullStep) {
        // The steps between the cards share the smaller of room and limit: 10 cards with 120
        // pixels and a full step of 18 get 120 / 9 = 13, and with 200 pixels they keep 18.
        return std::min(std::min(room, FanLimit(view, extent)) / (cardCount - 1), fullStep);
    };
    const auto [width, height] = SIZE{m_rcClient.Size()};
    switch (view.fan) {
    case FAN_LEFT:
        return {-fit(corner.x, width, m_metrics.stepX), 0};
    case FAN_RIGHT:
        return {fit(width - m_metrics.cardWidth - corner.x, width, m_metrics.stepX), 0};
    case FAN_UP:
        return {0, -fit(corner.y, height, m_metrics.stepY)};
    case FAN_DOWN:
        return {0, fit(height - m_metrics.cardHeight - corner.y, height, m_metrics.stepY)};
    default:
        return {};
    }
}

void CGameField::DrawClock(HDC dc, DWORD seconds) const
{
    RECT area{m_rcClient.right - SCALEX(kClockLeft), m_rcClient.bottom - SCALEY(kClockTop),
              m_rcClient.right - SCALEX(kClockRight), m_rcClient.bottom};
    SetBkMode(dc, TRANSPARENT);
    const ScopedSelection font(dc, m_hClockFont.get());
    DrawTextW(dc, MinutesAndSeconds(seconds).GetString(), -1, &area, DT_RIGHT);
}

// The run is spread by full steps, however tightly its pile is fanned.
CGameField::RunImage CGameField::CreateDragImage(WORD pile, CardRange run) const
{
    const PileView& view = m_metrics.piles[pile];
    const SIZE step = FullFanStep(view.fan, m_metrics);
    // The spread is negative for a fan to the left or up. Three cards at a step of -12 give -24,
    // so the image is 24 wider than a card and the first card starts 24 from its left.
    const SIZE spread{step.cx * (run.count - 1), step.cy * (run.count - 1)};
    const SIZE size{m_metrics.cardWidth + std::abs(spread.cx),
                    m_metrics.cardHeight + std::abs(spread.cy)};
    RunImage result{CBitmapBuffer(m_backBuffer.Context(), size),
                    {std::max(-spread.cx, 0), std::max(-spread.cy, 0)}};

    const SIZE cardStep = view.fan <= FAN_DOWN ? step : kUnknownFanStep;
    CePoint corner(result.firstCardOffset);
    // The run is drawn from its first card up, so that later cards lie over earlier ones, even
    // where the step is zero.
    for (const CardView& card : std::span(view.cards).subspan(run.start, run.count)) {
        DrawCard(result.image.Context(), corner, card);
        corner += cardStep;
    }
    return result;
}
