/*
 * Creates the field window and builds from the engine what the painting code works with: the pile
 * views, the card size and fan steps, the card images and the paint order. BuildPileViews copies
 * the piles into m_metrics, and BuildCardImages then reads the choice of large or small cards from
 * there, so it has to run second. Both mark the picture dirty for the next repaint instead of
 * drawing. The back buffer must exist by then, because the card images are made from its context.
 */
#include "gamefield/game_field.h"

#include "engine/layout.h"
#include "utility/sort.h"
#include "window/scaling.h"
#include "window/window_context.h"

namespace {

constexpr int kClockFontHeight = 16;
constexpr SIZE kLargeFanStep{12, 12};
constexpr SIZE kSmallFanStep{9, 9};

OwnedFont CreateClockFont()
{
    const LOGFONTW font{.lfHeight = SCALEY(kClockFontHeight), .lfWeight = FW_BOLD};
    return OwnedFont(CreateFontIndirectW(&font));
}

PileView ViewOf(const CSolEngine& engine, WORD index)
{
    const SolPileDef& def = engine.Definition().pileDefs[index];
    const SolPile& pile = engine.Piles()[index];
    // A fan limit anchor beyond the known values falls back to the far edge.
    PileView view{
        .x = def.x,
        .y = def.y,
        .fanLimit = static_cast<WORD>(def.fanLimit),
        .fanLimitAnchor =
            def.fanLimitAnchor <= ANCHOR_PROPORTIONAL ? def.fanLimitAnchor : ANCHOR_FAR_EDGE,
        .depthKey = def.depthKey,
        .visible = pile.visible != 0,
        .fan = def.fan,
        .emptyKind = def.emptyKind,
        .anchorX = def.anchorX,
        .anchorY = def.anchorY,
    };
    if (def.emptyKind == EMPTY_STOCK) {
        view.marker = pile.markerValue();
    } else if (def.emptyKind == EMPTY_FOUNDATION) {
        // The engine counts ranks and suits from one, with zero for none. The views count from
        // zero, so rank 13 becomes 12 and none becomes -1.
        view.marker = LOWORD(pile.baseRank) - 1;
        view.markerSuit = LOWORD(pile.baseSuit) - 1;
    }
    for (const WORD card : engine.CardsIn(index)) {
        const SolCardDef& face = engine.Definition().cardDefs[card];
        view.cards.push_back(
            {card, face.suit - 1, face.rank - 1, engine.Cards()[card].faceUp != 0});
    }
    return view;
}

} // namespace

std::unique_ptr<CGameField> CreateGameField(HWND parent, const CAppState& app)
{
    auto field = std::make_unique<CGameField>(app);
    const RECT area = ClientRectOf(parent);
    if (!field->Create(nullptr, parent, area, u"SolGameField",
                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, nullptr))
        return nullptr;
    // The buffer takes its size and its device context from the window, which must exist first.
    field->CreateBackBuffer();
    return field;
}

CGameField::CGameField(const CAppState& app) : m_app(app), m_hClockFont(CreateClockFont()) {}

void CGameField::CopyPlayOptions()
{
    CancelDrag();
    m_nPlayMode = m_app.m_prefs.playMode;
    m_bAnimation = m_app.m_prefs.animation;
}

void CGameField::CreateBackBuffer()
{
    m_rcClient = ClientRectOf(m_hWnd);
    const ClientContext window(m_hWnd);
    m_backBuffer.Create(window.Get(), m_rcClient.Size());
    m_bDirty = true;
}

void CGameField::BuildPileViews()
{
    FreePileViews();
    // FreePileViews resets m_metrics as a whole, so this is set after it.
    m_metrics.bigCards = m_pEngine->Definition().largeCards;
    for (WORD pile = 0; pile < m_pEngine->Piles().size(); ++pile)
        m_metrics.piles.push_back(ViewOf(*m_pEngine, pile));
    m_bDirty = true;
}

// With the views goes everything that points into them.
void CGameField::FreePileViews()
{
    ReleaseStylus();
    m_pDragImage.reset();
    EndSelection();
    m_pLayoutMap->ClearItems();
    m_pPileOrder.clear();
    m_metrics = {};
}

void CGameField::BuildCardImages()
{
    FreeImageCache();
    const SIZE card = CardSize(m_metrics.bigCards);
    const SIZE step = PictureSize(m_metrics.bigCards ? kLargeFanStep : kSmallFanStep);
    m_pCardStyle->bigCards = m_metrics.bigCards;
    m_pCardStyle->width = m_metrics.cardWidth = card.cx;
    m_pCardStyle->height = m_metrics.cardHeight = card.cy;
    m_metrics.stepX = step.cx;
    m_metrics.stepY = step.cy;

    // The cache paints all cards at once from the style, so its size fields are filled in before
    // this.
    m_pImageCache.emplace(m_backBuffer.Context(), *m_pCardStyle);
    SortPilesByDepth();
    ClearHighlight();
    m_bDirty = true;
}

void CGameField::FreeImageCache()
{
    // Repaint goes through this list, so with it empty no pile is drawn while the images are gone.
    // It also lets SortPilesByDepth append without doubling the piles.
    m_pPileOrder.clear();
    m_pImageCache.reset();
}

void CGameField::SortPilesByDepth()
{
    for (WORD pile = 0; pile < m_metrics.pileCount(); ++pile)
        m_pPileOrder.push_back({m_metrics.piles[pile].depthKey, pile});
    SortArray(m_pPileOrder.data(), m_pPileOrder.size(), sizeof(PileOrderEntry), ComparePileOrder,
              nullptr);
}

int CGameField::ComparePileOrder(const void* first, const void* second, void*)
{
    const WORD firstKey = static_cast<const PileOrderEntry*>(first)->depthKey;
    const WORD secondKey = static_cast<const PileOrderEntry*>(second)->depthKey;
    // Piles with a lower key come first, so they are painted first and lie beneath the others.
    return (firstKey > secondKey) - (firstKey < secondKey);
}
