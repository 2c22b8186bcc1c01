/*
 * Sends stylus input to the field and checks taps, drags and what interrupts them, by the engine's
 * cards, the highlight and the pixels on the screen. The shared game has a fan of three cards, an
 * empty space and a pile that neither gives nor takes. Tapping the fan reverses it, so the order
 * of its cards tells whether a tap got through. The parent window's count of checks shows whether
 * a gesture changed the game: it must stay at zero for highlights, refusals and abandoned drags.
 */
#include "platform/dialogs.h"
#include "tests/gamefield/field_fixture.h"

namespace {

namespace input = platform::input;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr WORD kFan = 0;
constexpr WORD kSpace = 1;
constexpr WORD kRefusing = 2;

class Stylus : public FieldFixture {
protected:
    // A tap on the fan reverses it.
    void StartIn(PlayMode mode, Fan fan = FAN_DOWN)
    {
        // The fan holds cards 0, 1 and 2 from first to last, so one tap on the pile turns them
        // into 2, 1, 0 and a second would turn them back.
        SmallGame game({3, 0, 1});
        game.piles[kFan].fan = fan;
        game.piles[kFan].x = 50;
        game.piles[kFan].y = 90;
        game.piles[kFan].clickEvent =
            game.AddEvent(EVENT_CLICK, {gamedb::SetPile(kFan, ATTR_REVERSE)});
        game.piles[kRefusing].pickupProgram = game.piles[kRefusing].dropProgram = SmallGame::kNever;
        SetPlayMode(mode);
        Start(game);
    }

    // Leaves the stylus down, so the caller decides how the press goes on and must send StylusUp
    // if it is to end.
    CePoint Press(CardPlace place)
    {
        const POINT point = m_player.PointOn(place);
        m_user.Send(input::StylusDown{point});
        return point;
    }

    // Holds the fan's top card over the space, and gives the stylus's point.
    POINT CarryToSpace()
    {
        const POINT overSpace = m_player.PointOn({kSpace, kPileBase});
        Press({kFan, 2});
        m_user.Send(input::StylusMove{overSpace});
        EXPECT_TRUE(m_field.IsDragging());
        return overSpace;
    }
};

TEST_F(Stylus, TappingHighlightsACardUntilAPileTakesIt)
{
    StartIn(PlayMode::Tapping);
    m_player.Tap({kRefusing, 0});
    EXPECT_TRUE(m_field.Highlight().IsNowhere());

    const std::vector<COLORREF> plain = PictureOf({kFan, 1});
    m_player.Tap({kFan, 1});
    m_player.Tap({kRefusing, 0});
    EXPECT_EQ(m_field.Highlight(), (CardPlace{kFan, 1}));
    // The picture covers the card's full rectangle. Its first pixel lies on the card's own visible
    // strip, while its last one shows the card on top.
    EXPECT_NE(PictureOf({kFan, 1}).front(), plain.front());
    EXPECT_EQ(PictureOf({kFan, 1}).back(), plain.back()) << "the card above is not inverted";
    EXPECT_EQ(m_parent.checks, 0);

    m_player.Tap({kSpace, kPileBase});
    // The highlighted card takes along the one lying on it, so both arrive in their old order.
    EXPECT_THAT(m_engine.CardsIn(kSpace), ElementsAre(1, 2));
    EXPECT_EQ(m_parent.checks, 1);
    EXPECT_TRUE(PictureIsCurrent());
}

TEST_F(Stylus, OnlyAPromptSecondTapOnTheCardTapsItsPile)
{
    StartIn(PlayMode::Tapping);
    // Three ways to drop the highlight without tapping the pile: a tap on another card of the fan,
    // one on the bare corner of the field, and one on the same card that comes too late.
    const std::function<void()> puttingDown[] = {
        [&] {
            m_player.Tap({kFan, 0});
        },
        [&] {
            m_user.Tap(m_field.m_hWnd, {0, 0});
        },
        [&] {
            m_device.Host().ShiftWallClock(std::chrono::seconds(2));
            m_player.Tap({kFan, 2});
        },
    };
    for (const auto& putDown : puttingDown) {
        m_player.Tap({kFan, 2});
        putDown();
        EXPECT_TRUE(m_field.Highlight().IsNowhere());
        EXPECT_EQ(m_parent.checks, 0);
    }
    m_player.Tap({kFan, 2});
    // One second is still prompt while two above were not, so the second tap here reaches the pile
    // and reverses it.
    m_device.Host().ShiftWallClock(std::chrono::seconds(1));
    m_player.Tap({kFan, 2});
    EXPECT_THAT(m_engine.CardsIn(kFan), ElementsAre(2, 1, 0));
}

TEST_F(Stylus, APressIsATapUntilItMovesFourPixelsOrLeavesItsCard)
{
    StartIn(PlayMode::DragAndDrop);
    // Gives whether a drag was under way just before the stylus was lifted.
    const auto slide = [&](CardPlace place, SIZE distance) {
        const POINT end = Press(place) + distance;
        m_user.Send(input::StylusMove{end});
        const bool dragged = m_field.IsDragging();
        m_user.Send(input::StylusUp{end});
        return dragged;
    };
    EXPECT_TRUE(slide({kFan, 2}, {-4, 0}));
    // One pixel is too short for a drag, but it takes the stylus off the card, so the press must
    // not count as a tap either.
    EXPECT_FALSE(slide({kFan, 1}, {0, -1}));
    EXPECT_FALSE(slide({kRefusing, 0}, {5, 5}));
    EXPECT_EQ(m_parent.checks, 0);
    // The distance is taken along each axis: three pixels both ways is more than four on the
    // diagonal and is still a tap. The order 2, 1, 0 shows that it was the only one.
    EXPECT_FALSE(slide({kFan, 2}, {3, -3}));
    EXPECT_THAT(m_engine.CardsIn(kFan), ElementsAre(2, 1, 0));
}

TEST_F(Stylus, ARunFollowsItWithoutTrails)
{
    for (const Fan fan : {FAN_DOWN, FAN_UP, FAN_LEFT, FAN_RIGHT}) {
        SCOPED_TRACE(testing::Message() << "fan " << +fan);
        // Makes the timer show for some of the fans and not for others, as it is one more thing a
        // run can be dragged across.
        m_app.m_prefs.showTimer = fan % 2;
        StartIn(PlayMode::DragAndDrop, fan);
        const std::vector<COLORREF> atRest = Picture();
        const CeRect field = WindowRectOf(m_field.m_hWnd);
        const CePoint press = Press({kFan, 1});
        // This point lies in the corner where the clock is drawn, and the forced redraw happens
        // while the run hangs over it.
        m_user.Send(input::StylusMove{{field.right - 30, field.bottom - 10}});
        m_field.Redraw();
        EXPECT_FALSE(Picture() == atRest);
        m_user.Send(input::StylusMove{press});
        // The picture must already be whole with the run still held at its starting point, and
        // must stay so once it is put down.
        EXPECT_TRUE(Picture() == atRest);
        m_user.Send(input::StylusUp{press});
        EXPECT_TRUE(Picture() == atRest);
    }
    EXPECT_EQ(m_parent.checks, 0);
}

TEST_F(Stylus, ARunKeepsFollowingOverTheTopEdge)
{
    StartIn(PlayMode::DragAndDrop);
    const CeRect card = m_player.RectOf({kFan, 2});
    const CeRect lowestRows(card.left, card.bottom - 10, card.right, card.bottom);
    const std::vector<COLORREF> expected = m_device.Pixels(lowestRows);

    const CePoint press = Press({kFan, 2});
    // Carries the card up until only its lowest ten rows remain inside the field. These must look
    // as they did at rest.
    const CeSize way(0, WindowRectOf(m_field.m_hWnd).top - lowestRows.top);
    m_user.Send(input::StylusMove{press + way});
    EXPECT_TRUE(m_device.Pixels(lowestRows + way) == expected);
}

TEST_F(Stylus, ARunThatIsRefusedOrLosesItGoesBack)
{
    StartIn(PlayMode::DragAndDrop);
    const std::vector<COLORREF> atRest = Picture();
    m_player.Drag({kFan, 1}, kRefusing);
    EXPECT_TRUE(Picture() == atRest);

    // A drag may end by losing the focus, by a message box opening over the field, or by the field
    // being set to the engine's state again.
    const std::function<void()> interruptions[] = {
        [&] {
            m_user.Send(input::FocusChanged{false});
            m_user.Send(input::FocusChanged{true});
        },
        [&] {
            m_user.Run([&] { MessageBoxW(m_parent.m_hWnd, u"", u"", MB_OK); });
            m_user.PressKey(VK_RETURN);
        },
        [&] { ShowEngine(); },
    };
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(testing::Message() << "interruption " << &interrupt - interruptions);
        const POINT overSpace = CarryToSpace();
        interrupt();
        EXPECT_FALSE(m_field.IsDragging());
        // A capture left behind would keep sending stylus input to the field after the drag is
        // over.
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(Picture() == atRest);
        // The stylus is lifted over a pile that would accept the card, so a drag that had survived
        // would show up as a move.
        m_user.Send(input::StylusUp{overSpace});
        EXPECT_THAT(m_engine.CardsIn(kSpace), IsEmpty());
    }
}

TEST_F(Stylus, ADragOutlastsAResize)
{
    StartIn(PlayMode::DragAndDrop);
    CarryToSpace();
    const CeRect before = ClientRectOf(m_field.m_hWnd);
    Resize({before.Width() * 3 / 4, before.Height() * 3 / 4});

    // The layout has changed with the size, so the point over the space has to be worked out
    // again.
    const POINT overSpace = m_player.PointOn({kSpace, kPileBase});
    m_user.Send(input::StylusMove{overSpace});
    m_user.Send(input::StylusUp{overSpace});
    EXPECT_THAT(m_engine.CardsIn(kSpace), ElementsAre(2));
    EXPECT_TRUE(PictureIsCurrent());
}

} // namespace
