/*
 * Draws small games in a real field and checks the pixels: faces, backs, markers of empty piles,
 * fans and the clock. Tests either compare whole pictures or draw an expected bitmap over the
 * screen and see whether anything changes. Two further tests check which card a point belongs to
 * and that rebuilding keeps the number of drawing objects the same.
 */
#include "gamefield/pictures.h"
#include "resources/resource.h"
#include "tests/gamefield/field_fixture.h"
#include "window/scaling.h"
#include "window/window_context.h"

#include <set>

namespace {

constexpr COLORREF kGrey = RGB(153, 153, 153);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class Drawing : public FieldFixture {
protected:
    // Drawing it there once more changes nothing.
    bool Shows(CardPlace place, SIZE offset, UINT high, UINT low, int index)
    {
        // A picture that is already in this spot covers itself exactly, so a changed pixel means
        // that something else was shown. White is left out of the drawing.
        const std::vector<COLORREF> before = Picture();
        const POINT at = CornerOf(place) + SIZE{SCALEX(offset.cx), SCALEY(offset.cy)};
        DrawBitmapTransparent(ClientContext(m_field.m_hWnd).Get(), at.x, at.y,
                              PictureId(high, low) + index, kWhite);
        m_user.Settle();
        const bool unchanged = Picture() == before;
        // Removes what was just drawn, so that the next check starts from the field's own picture.
        ShowEngine();
        return unchanged;
    }

    std::vector<COLORREF> ClockAt(DWORD elapsed)
    {
        m_app.m_nElapsed = elapsed;
        // The background is not erased, so digits that the field fails to paint over would stay
        // visible.
        InvalidateRect(m_field.m_hWnd, nullptr, FALSE);
        m_user.Settle();
        return Picture();
    }
};

TEST_F(Drawing, ACardShowsItsRankAndSuitWithinABevel)
{
    // Pile 0 takes the first 17 cards: a whole suit of 13 and four of the next. The one in pile 1
    // is therefore the five of the second suit.
    Start(SmallGame({kRankCount + 4, 1}));
    const CardPlace fiveOfSecondSuit{1, 0};
    EXPECT_TRUE(
        Shows(fiveOfSecondSuit, {1, 1}, IDB_LARGE_FACE_RANK_HIGH, IDB_LARGE_FACE_RANK_LOW, 4));
    // The neighbouring rank must not match, which proves that Shows can tell pictures apart.
    EXPECT_FALSE(
        Shows(fiveOfSecondSuit, {1, 1}, IDB_LARGE_FACE_RANK_HIGH, IDB_LARGE_FACE_RANK_LOW, 5));
    EXPECT_TRUE(
        Shows(fiveOfSecondSuit, {14, 1}, IDB_LARGE_FACE_SUIT_HIGH, IDB_LARGE_FACE_SUIT_LOW, 1));
    EXPECT_TRUE(
        Shows(fiveOfSecondSuit, {2, 12}, IDB_LARGE_FACE_PIP_HIGH, IDB_LARGE_FACE_PIP_LOW, 1));

    const CeRect card = m_player.RectOf(fiveOfSecondSuit);
    EXPECT_EQ(card.Size(), CeSize(SCALEX(26), SCALEY(35)));
    EXPECT_EQ(m_device.Pixel({card.left, card.top}), kGrey);
    EXPECT_EQ(m_device.Pixel({card.right - 1, card.bottom - 1}), kBlack);
    // The right edge is exclusive, so this pixel already belongs to the background.
    EXPECT_EQ(m_device.Pixel({card.right, card.bottom - 1}), m_app.m_prefs.bgColor);
}

TEST_F(Drawing, BacksFollowThePreferenceAndAnUnknownOneIsTheFirst)
{
    SmallGame game({1});
    game.piles[0].faceUpAtDeal = false;
    Start(game);
    std::set<std::vector<COLORREF>> backs;
    for (const DWORD design : {0, 1, 2, 3, 4000}) {
        m_app.m_prefs.cardBack = design;
        m_field.Redraw();
        // The set drops equal pictures, so design 4000 must look like one of the others.
        backs.insert(PictureOf({0, 0}));
    }
    EXPECT_EQ(backs.size(), kCardBackCount);
}

TEST_F(Drawing, AnEmptyPileShowsTheMarkerOfItsKind)
{
    const auto pictureOf = [&](EmptyKind kind, BYTE rank, BYTE suit) {
        SmallGame game({0, 1});
        game.piles[0].emptyKind = kind;
        game.piles[0].baseRank = rank;
        game.piles[0].baseSuit = suit;
        // Starting the game also leaves it on the screen, which the calls below that ignore the
        // returned picture rely on.
        Start(game);
        return PictureOf({0, kPileBase});
    };
    const std::vector<COLORREF> outline = pictureOf(EMPTY_OPEN, 1, 1);
    EXPECT_THAT(std::set(outline.begin(), outline.end()),
                testing::UnorderedElementsAre(kGrey, m_app.m_prefs.bgColor));
    EXPECT_THAT(pictureOf(EMPTY_CLOSED, 0, 0), testing::Each(m_app.m_prefs.bgColor));
    EXPECT_TRUE(pictureOf(EMPTY_STOCK, 2, 0) == outline);
    EXPECT_TRUE(pictureOf(EMPTY_FOUNDATION, 0, 0) == outline);
    // A rank and suit beyond the known ones give the plain outline and not a picture from past the
    // end.
    EXPECT_TRUE(pictureOf(EMPTY_FOUNDATION, 21, 5) == outline);
    const std::set stocks{outline, pictureOf(EMPTY_STOCK, 0, 0), pictureOf(EMPTY_STOCK, 1, 0)};
    EXPECT_EQ(stocks.size(), 3u);

    pictureOf(EMPTY_FOUNDATION, 13, 3);
    // Base ranks and suits count from 1 and pictures from 0, so rank 13 of suit 3 uses pictures 12
    // and 2.
    EXPECT_TRUE(Shows({0}, {1, 1}, IDB_LARGE_BASE_RANK_HIGH, IDB_LARGE_BASE_RANK_LOW, 12));
    EXPECT_TRUE(Shows({0}, {14, 1}, IDB_LARGE_BASE_SUIT_HIGH, IDB_LARGE_BASE_SUIT_LOW, 2));
    EXPECT_TRUE(Shows({0}, {2, 12}, IDB_LARGE_BASE_PIP_HIGH, IDB_LARGE_BASE_PIP_LOW, 2));
    pictureOf(EMPTY_FOUNDATION, 0, 3);
    EXPECT_TRUE(Shows({0}, {2, 3}, IDB_LARGE_BASE_PIP_HIGH, IDB_LARGE_BASE_PIP_LOW, 2));
}

TEST_F(Drawing, AFanClosesUpToFitTheWindowAndItsLimit)
{
    struct Case {
        Fan fan;
        WORD cards;
        SHORT fanLimit;
        Anchor fanLimitAnchor;
        SIZE step;
    };
    // The pile lies in the middle of a field of 240 by 268.
    const int roomAcross = SCALEX(240 - 26) / 2;
    // Half the height without the card is free below the pile. Unscaled that is 233 / 2 = 116,
    // which 21 cards share as 20 gaps of 5 instead of the usual 12.
    const int roomDown = SCALEY(268 - 35) / 2;
    const Case cases[] = {
        {FAN_DOWN, 3, 0, {}, {0, SCALEY(12)}},
        {FAN_DOWN, 21, 0, {}, {0, roomDown / 20}},
        {FAN_UP, 21, 0, {}, {0, -roomDown / 20}},
        {FAN_LEFT, 3, 0, {}, {-SCALEX(12), 0}},
        {FAN_RIGHT, 21, 0, {}, {roomAcross / 20, 0}},
        {FAN_RIGHT, 3, 10, ANCHOR_CARD_UNITS, {5, 0}},
        {FAN_RIGHT, 4, 10, ANCHOR_PROPORTIONAL, {SCALEX(5), 0}},
    };
    for (const Case& expected : cases) {
        SmallGame game({expected.cards});
        game.piles[0].x = game.piles[0].y = kLayoutGrid / 2;
        game.piles[0].fan = expected.fan;
        game.piles[0].fanLimit = expected.fanLimit;
        game.piles[0].fanLimitAnchor = expected.fanLimitAnchor;
        Start(game);
        EXPECT_EQ(CornerOf({0, 2}) - CornerOf({0, 1}), CeSize(expected.step))
            << "case " << &expected - cases;
    }
}

TEST_F(Drawing, TheStylusHitsWhatIsDrawnOnTop)
{
    SmallGame game({1, 2, 1, 1, 0});
    for (SolPileDef& pile : game.piles)
        pile.x = game.piles[0].x;
    // The highest key lies on top, but piles 3 and 4 show nothing and so cannot be hit. Piles 0
    // and 2 share a key, and the later one wins.
    game.piles[1].depthKey = 1;
    game.piles[3].depthKey = game.piles[4].depthKey = 2;
    game.piles[3].visible = false;
    game.piles[4].emptyKind = EMPTY_CLOSED;
    Start(game);

    // The top card of a stack lies one pixel lower.
    const CePoint corner = CornerOf({0, 0});
    EXPECT_EQ(m_field.LayoutMap().HitTest(corner).value().Place(), (CardPlace{2, 0}));
    EXPECT_EQ(m_field.LayoutMap().HitTest(corner + SIZE{0, 1}).value().Place(), (CardPlace{1, 1}));
    EXPECT_FALSE(m_field.LayoutMap().HitTest(corner + SIZE{SCALEX(26), 1}));
}

TEST_F(Drawing, TheClockCountsDownOrUpAndDoesNotSmear)
{
    Start(SmallGame({1}));
    // The timed clock counts down from 180, so 175 leaves 5. At 200 it stays at zero and does not
    // go negative.
    const std::vector<COLORREF> fiveLeft = ClockAt(175);
    const std::vector<COLORREF> noneLeft = ClockAt(200);
    EXPECT_TRUE(fiveLeft != noneLeft);
    // Painting the same time twice must give the same pixels.
    EXPECT_TRUE(ClockAt(200) == noneLeft);

    m_app.m_prefs.timedGame = false;
    EXPECT_TRUE(ClockAt(5) == fiveLeft);
    EXPECT_TRUE(ClockAt(0) == noneLeft);

    const RECT field = WindowRectOf(m_field.m_hWnd);
    const CeRect clock(field.right - SCALEX(70), field.bottom - SCALEY(20),
                       field.right - SCALEX(10), field.bottom);
    // Makes sure that this rectangle really holds the clock; otherwise the check for plain
    // background below would prove nothing.
    EXPECT_GT(m_device.CountPixels(clock, kBlack), 0);
    m_app.m_prefs.showTimer = false;
    ClockAt(0);
    EXPECT_THAT(m_device.Pixels(clock), testing::Each(m_app.m_prefs.bgColor));
}

TEST_F(Drawing, RebuildingLeavesNoDrawingObjectsBehind)
{
    Start(SmallGame({2, 0}));
    // Counted after the first build, so that objects the field keeps for good are not taken for
    // leftovers.
    const std::size_t objects = platform::LiveGdiObjectCount();
    m_player.Drag({0, 1}, 1);
    Resize({200, 200});
    ShowEngine();
    EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
}

} // namespace
