/*
 * Draws cards and empty piles straight into a device context from picture resources and filled or
 * bevelled rectangles. A glyph set chosen by card size says which pictures to use, and PlaceGlyphs
 * says where they go, so faces and foundation markers share one layout. The card's outline comes
 * from the style's width and height, which start at zero and must be set before painting.
 */
#include "gamefield/card_style.h"

#include "engine/layout.h"
#include "gamefield/pictures.h"
#include "platform/gdi_guards.h"
#include "resources/resource.h"
#include "window/geometry.h"
#include "window/scaling.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr SIZE kStockMarkerSize{7, 11};
constexpr int kStockMarkerCount = 2;
constexpr SIZE kIndexMargin{1, 1};
constexpr SIZE kPipMargin{2, 3};

// The first picture of each series.
struct Glyphs {
    UINT rank;
    UINT suit;
    UINT pip;
};

Glyphs FaceGlyphs(bool bigCards)
{
    if (bigCards) {
        return {PictureId(IDB_LARGE_FACE_RANK_HIGH, IDB_LARGE_FACE_RANK_LOW),
                PictureId(IDB_LARGE_FACE_SUIT_HIGH, IDB_LARGE_FACE_SUIT_LOW),
                PictureId(IDB_LARGE_FACE_PIP_HIGH, IDB_LARGE_FACE_PIP_LOW)};
    }
    return {PictureId(IDB_SMALL_FACE_RANK_HIGH, IDB_SMALL_FACE_RANK_LOW),
            PictureId(IDB_SMALL_FACE_SUIT_HIGH, IDB_SMALL_FACE_SUIT_LOW),
            PictureId(IDB_SMALL_FACE_PIP_HIGH, IDB_SMALL_FACE_PIP_LOW)};
}

Glyphs BaseGlyphs(bool bigCards)
{
    if (bigCards) {
        return {PictureId(IDB_LARGE_BASE_RANK_HIGH, IDB_LARGE_BASE_RANK_LOW),
                PictureId(IDB_LARGE_BASE_SUIT_HIGH, IDB_LARGE_BASE_SUIT_LOW),
                PictureId(IDB_LARGE_BASE_PIP_HIGH, IDB_LARGE_BASE_PIP_LOW)};
    }
    return {PictureId(IDB_SMALL_BASE_RANK_HIGH, IDB_SMALL_BASE_RANK_LOW),
            PictureId(IDB_SMALL_BASE_SUIT_HIGH, IDB_SMALL_BASE_SUIT_LOW),
            PictureId(IDB_SMALL_BASE_PIP_HIGH, IDB_SMALL_BASE_PIP_LOW)};
}

struct GlyphPlaces {
    POINT rank;
    POINT suit;
    POINT pip;     // in the square at the bottom of the card
    POINT lonePip; // at the top, where there is no rank
};

GlyphPlaces PlaceGlyphs(const CCardStyle& style, CePoint corner)
{
    // Large cards at the intermediate font scale keep their margins in plain pixels, while other
    // combinations scale them with the display.
    const bool compact = IsIntermediateFontScale() && style.bigCards;
    const auto scaled = [&](SIZE margin) {
        return compact ? margin : SIZE{SCALEX(margin.cx), SCALEY(margin.cy)};
    };
    const CePoint index = corner + scaled(kIndexMargin);
    const CePoint pip = corner + scaled(kPipMargin);
    // The pip's place is a square as wide as the card, resting on its bottom edge: on a card 40
    // wide and 60 high it starts 20 below the top, and the margin is added to that.
    return {index, index + SIZE{style.width / 2, 0}, pip + SIZE{0, style.height - style.width},
            pip};
}

CeRect CardRect(const CCardStyle& style, POINT corner)
{
    return {corner, SIZE{style.width, style.height}};
}

void DrawMarker(HDC dc, POINT corner, UINT id)
{
    DrawBitmapTransparent(dc, corner.x, corner.y, id, kWhite);
}

void PaintStockMarker(const CCardStyle& style, HDC dc, CePoint corner, WORD marker)
{
    // A marker outside the range, such as the 0xFFFF that -1 becomes in a WORD, leaves the bare
    // outline.
    if (marker >= kStockMarkerCount)
        return;
    const SIZE size = PictureSize(kStockMarkerSize);
    // The ids of the stock markers are two apart, so marker 1 is at the first id + 2.
    DrawMarker(dc, corner + SIZE{(style.width - size.cx) / 2, (style.height - size.cy) / 2},
               PictureId(IDB_STOCK_MARKER_HIGH, IDB_STOCK_MARKER_LOW) + 2 * marker);
}

void PaintBaseCard(const CCardStyle& style, HDC dc, POINT corner, int suit, int rank)
{
    const Glyphs glyphs = BaseGlyphs(style.bigCards);
    const GlyphPlaces places = PlaceGlyphs(style, corner);
    // The views count from zero and hold -1 for a missing rank or suit, so each is checked before
    // it picks a picture.
    const bool hasRank = rank >= 0 && rank < kRankCount;
    const bool hasSuit = suit >= 0 && suit < kSuitCount;
    if (hasRank)
        DrawMarker(dc, places.rank, glyphs.rank + rank);
    if (hasRank && hasSuit)
        DrawMarker(dc, places.suit, glyphs.suit + suit);
    if (hasSuit)
        DrawMarker(dc, hasRank ? places.pip : places.lonePip, glyphs.pip + suit);
}

} // namespace

void CCardStyle::PaintFace(HDC dc, POINT corner, int suit, int rank) const
{
    FillSolidRect(dc, CardRect(*this, corner), faceColor);
    DrawBevel(dc, CardRect(*this, corner), lightColor, darkColor);

    const Glyphs glyphs = FaceGlyphs(bigCards);
    const GlyphPlaces places = PlaceGlyphs(*this, corner);
    // Rank and suit are offsets from the first picture of a series, so both must be in range here.
    DrawBitmap(dc, places.rank.x, places.rank.y, glyphs.rank + rank);
    DrawBitmap(dc, places.suit.x, places.suit.y, glyphs.suit + suit);
    DrawBitmap(dc, places.pip.x, places.pip.y, glyphs.pip + suit);
}

void CCardStyle::PaintBack(HDC dc, POINT corner, int design) const
{
    FillSolidRect(dc, CardRect(*this, corner), kWhite);
    DrawBitmap(dc, corner.x, corner.y, CardBackPictureId(bigCards, design));
    // The bevel comes last because the back's picture starts at the very corner and would cover
    // it.
    DrawBevel(dc, CardRect(*this, corner), lightColor, darkColor);
}

void CCardStyle::PaintPileMarker(HDC dc, POINT corner, const PileView& pile) const
{
    // One colour for both edges makes a plain outline, and kinds other than stock and foundation
    // get nothing more.
    DrawBevel(dc, CardRect(*this, corner), lightColor, lightColor);
    if (pile.emptyKind == EMPTY_STOCK)
        PaintStockMarker(*this, dc, corner, LOWORD(pile.marker));
    else if (pile.emptyKind == EMPTY_FOUNDATION)
        PaintBaseCard(*this, dc, corner, pile.markerSuit, pile.marker);
}

void CCardStyle::InvertCard(HDC dc, POINT corner) const
{
    InvertRect(dc, CardRect(*this, corner));
}
