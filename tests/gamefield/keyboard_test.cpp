/*
 * Drives the field's cursor with key presses and compares the card places it visits with expected
 * lists, in both keyboard modes. Most tests start from one small layout, walk the cursor from
 * where the last walk left it, and read its place from the field's layout map. Because the cursor
 * carries over, the walks within a test depend on their order. Other tests pick cards up with
 * Enter, resize the field or swap the game underneath it, and check that cursor, highlight and
 * engine still agree.
 */
#include "tests/gamefield/field_fixture.h"

namespace {

using testing::ElementsAre;
using Places = std::vector<CardPlace>;

// Tests find the cursor on the screen by counting pixels of exactly this colour.
constexpr COLORREF kCursorColor = RGB(0, 0, 255);

// Two single cards, and below them two fans of three with a pile between that takes no part:
//
//     0       1
//     2   4   3
SmallGame TwoRows()
{
    // Cards are numbered through the piles in order: card 0 in pile 0, card 1 in pile 1, 2 to 4 in
    // pile 2 and 5 to 7 in pile 3.
    SmallGame game({1, 1, 3, 3, 1});
    constexpr POINT kPlaces[] = {{30, 20}, {110, 20}, {30, 70}, {110, 70}, {70, 70}};
    for (int pile = 0; const POINT place : kPlaces) {
        game.piles[pile].x = place.x;
        game.piles[pile++].y = place.y;
    }
    game.piles[2].fan = game.piles[3].fan = FAN_DOWN;
    // Pile 1 still gives up its card but takes none, so a carried card has one place fewer to go
    // than the free cursor. Pile 4 does neither, and the cursor passes it by.
    game.piles[1].dropProgram = SmallGame::kNever;
    game.piles[4].pickupProgram = game.piles[4].dropProgram = SmallGame::kNever;
    return game;
}

class Keyboard : public FieldFixture {
protected:
    void StartIn(PlayMode mode, const SmallGame& game = TwoRows())
    {
        SetPlayMode(mode);
        Start(game);
    }

    CardPlace Cursor() const { return m_field.LayoutMap().GetCursor(); }

    // Records the place after each key, so a wrong step shows up where it happens and not just at
    // the end.
    Places Walk(const std::vector<UINT>& keys)
    {
        Places visited;
        for (const UINT key : keys) {
            m_user.PressKey(key);
            visited.push_back(Cursor());
        }
        return visited;
    }

    // The parentheses build a vector of that many copies of the key.
    Places Walk(UINT key, int times) { return Walk(std::vector(times, key)); }
};

TEST_F(Keyboard, CardWiseTheCursorWrapsThroughRowsAndColumns)
{
    StartIn(PlayMode::KeyboardCardWise);
    EXPECT_EQ(Cursor(), (CardPlace{0, 0}));
    // The rows are the two single cards, the first cards of the fans and their last cards. The
    // middle cards share no row with anything, so VK_RIGHT skips them and wraps from {3, 2} to {0,
    // 0}.
    EXPECT_EQ(Walk(VK_RIGHT, 6), (Places{{1, 0}, {2, 0}, {3, 0}, {2, 2}, {3, 2}, {0, 0}}));
    EXPECT_EQ(Walk({VK_LEFT, VK_DOWN, VK_UP, VK_UP}), (Places{{3, 2}, {0, 0}, {3, 2}, {3, 1}}));
    EXPECT_EQ(Walk({VK_LEFT}), (Places{{2, 0}})) << "from a card that is in no row";
    // Going down past the end of the left column continues at the head of the right one.
    EXPECT_EQ(Walk(VK_DOWN, 3), (Places{{2, 1}, {2, 2}, {1, 0}}));
}

TEST_F(Keyboard, PileWiseTheCursorWalksAFanAndThenJumps)
{
    SmallGame game = TwoRows();
    // Card {3, 0} cannot be moved, so VK_UP goes from {3, 1} straight to the single card {1, 0}
    // above.
    game.immovables = {{3, 0}};
    StartIn(PlayMode::KeyboardPileWise, game);
    EXPECT_EQ(Walk(VK_DOWN, 3), (Places{{2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(Walk({VK_RIGHT, VK_UP, VK_UP, VK_RIGHT}), (Places{{3, 2}, {3, 1}, {1, 0}, {2, 0}}));
}

TEST_F(Keyboard, PileWiseAPileThatIsInNoRowIsLeftForItsNeighbour)
{
    // Piles 1 and 3 lie exactly under the lower edges of piles 0 and 2.
    SmallGame game({1, 1, 1, 1});
    // Piles 0 and 1 form the left column and piles 2 and 3 the right one, each with its even pile
    // on top.
    for (int pile = 0; pile < 4; ++pile) {
        game.piles[pile].x = pile < 2 ? 30 : 90;
        game.piles[pile].y = pile % 2 ? 48 : 24;
        game.piles[pile].anchorY = ANCHOR_CARD_UNITS;
    }
    StartIn(PlayMode::KeyboardPileWise, game);
    EXPECT_EQ(Walk({VK_DOWN, VK_RIGHT, VK_RIGHT}), (Places{{1, 0}, {3, 0}, {0, 0}}));
}

TEST_F(Keyboard, WithACardPickedUpTheCursorVisitsOnlyWhereItMayGo)
{
    for (const PlayMode mode : {PlayMode::KeyboardCardWise, PlayMode::KeyboardPileWise}) {
        StartIn(mode);
        m_player.MoveCursorTo({2, 1});
        m_user.PressKey(VK_RETURN);
        EXPECT_EQ(m_field.Highlight(), (CardPlace{2, 1}));
        // Pile 1 takes no drop, so from {2, 1} the cursor goes to the other fan, to pile 0 and
        // back to the card's own place.
        EXPECT_EQ(Walk(VK_RIGHT, 3), (Places{{3, 2}, {0, 0}, {2, 1}}));

        // Two seconds later Enter on the same card merely puts it down. The cursor may then reach
        // pile 1 again, which it could not while carrying.
        m_device.Host().ShiftWallClock(std::chrono::seconds(2));
        m_user.PressKey(VK_RETURN);
        EXPECT_TRUE(m_field.Highlight().IsNowhere());
        EXPECT_NO_THROW(m_player.MoveCursorTo({1, 0}));

        // Picks up card 1 from pile 1, steps left to pile 0 and drops it on card 0.
        Walk({VK_RETURN, VK_LEFT, VK_RETURN});
        EXPECT_THAT(m_engine.CardsIn(0), ElementsAre(0, 1));
    }
}

TEST_F(Keyboard, TheCursorFramesTheVisiblePartOfItsCardInTheseModesOnly)
{
    StartIn(PlayMode::KeyboardCardWise);
    m_player.MoveCursorTo({2, 1});
    CeRect strip = m_player.RectOf({2, 1});
    // Card {2, 2} covers the lower part of this one, so the visible strip ends where that card
    // begins.
    strip.bottom = m_player.RectOf({2, 2}).top;
    EXPECT_EQ(m_device.Pixel({strip.CenterPoint().x, strip.bottom}), kCursorColor);
    // Two pixels more on each side take in the whole frame. Equal counts for strip and field then
    // prove that the colour appears nowhere else.
    strip.InflateRect(2, 2);
    const RECT field = WindowRectOf(m_field.m_hWnd);
    EXPECT_EQ(m_device.CountPixels(strip, kCursorColor), m_device.CountPixels(field, kCursorColor));

    SetPlayMode(PlayMode::Tapping);
    m_field.Redraw();
    EXPECT_EQ(m_device.CountPixels(field, kCursorColor), 0);
}

TEST_F(Keyboard, GridsBelongToTheViewsAsTheyAreNow)
{
    for (const PlayMode mode : {PlayMode::KeyboardCardWise, PlayMode::KeyboardPileWise}) {
        StartIn(mode);
        m_player.MoveCursorTo({3, 2});

        // The new game has two piles while the cursor was last in pile 3. Until the grids are
        // built again, key presses must cope with having none.
        SmallGame({0, 1}).Start(m_engine);
        m_field.BuildPileViews();
        m_field.BuildCardImages();
        EXPECT_FALSE(m_field.HasGrids());
        m_field.PlayKey(VK_LEFT);
        m_field.PlayKey(VK_RETURN);

        // The only cards are now in pile 2, so the rebuilt grids must move the cursor there.
        SmallGame({0, 0, 2}).Start(m_engine);
        m_field.BuildPileViews();
        m_field.BuildCardImages();
        m_field.BuildGrids();
        EXPECT_EQ(Cursor(), (CardPlace{2, 1})) << "though nothing has drawn the new views";
    }
}

TEST_F(Keyboard, GridsFollowAResizeAndTheCursorKeepsItsCard)
{
    // Pile 1 is level with pile 0 only once the field is half as high.
    SmallGame game({1, 1, 1});
    game.piles[0].x = 100;
    game.piles[0].anchorY = game.piles[2].anchorY = ANCHOR_CARD_UNITS;
    game.piles[0].y = game.piles[2].y = 24;
    game.piles[1].y = 50;
    game.piles[2].x = 20;
    StartIn(PlayMode::KeyboardCardWise, game);
    // The cursor starts on pile 2, the leftmost of the upper row. It goes right to pile 0 and then
    // to pile 1 in the row below.
    EXPECT_EQ(Walk(VK_RIGHT, 2), (Places{{0, 0}, {1, 0}}));

    const CeRect before = ClientRectOf(m_field.m_hWnd);
    Resize({before.Width(), before.Height() / 2});
    EXPECT_EQ(Cursor(), (CardPlace{1, 0}));
    // With pile 1 now in the same row the order is 2, 1, 0, so from pile 1 the cursor reaches pile
    // 0 and wraps to pile 2.
    EXPECT_EQ(Walk(VK_RIGHT, 2), (Places{{0, 0}, {2, 0}}));
}

TEST_F(Keyboard, ACardStaysPickedUpThroughAResize)
{
    StartIn(PlayMode::KeyboardCardWise);
    m_player.MoveCursorTo({2, 1});
    m_user.PressKey(VK_RETURN);

    const CeRect before = ClientRectOf(m_field.m_hWnd);
    Resize({before.Width() * 3 / 4, before.Height()});
    EXPECT_EQ(Walk(VK_RIGHT, 3), (Places{{3, 2}, {0, 0}, {2, 1}}));
    // Drops cards 3 and 4 on the other fan, which leaves card 2 alone in pile 2.
    Walk({VK_RIGHT, VK_RETURN});
    EXPECT_THAT(m_engine.CardsIn(2), ElementsAre(2));
}

TEST_F(Keyboard, CardsThatOverlapAtACornerCanBothBeChosen)
{
    SmallGame game({1, 1});
    // Five units each way leave most of the first card covered by the second, yet each must keep a
    // place of its own in the walk.
    game.piles[1].x = game.piles[0].x + 5;
    game.piles[1].y = game.piles[0].y + 5;
    StartIn(PlayMode::KeyboardCardWise, game);
    EXPECT_EQ(Walk(VK_RIGHT, 2), (Places{{1, 0}, {0, 0}}));
}

} // namespace
