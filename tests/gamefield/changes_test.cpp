/*
 * Plays actions in a real game window and checks what appears on the screen, both in the end and
 * on the way. Film records each new picture while an action runs, and Shows looks for a card's
 * pixels in one of them. The tests use this to follow a sliding card and a flashing hint, and
 * compare the final views with the engine.
 */
#include "tests/gamefield/field_fixture.h"

namespace {

using gamedb::MoveOnto;
using gamedb::SetPile;
using gamedb::TopCard;

class Changes : public FieldFixture {
protected:
    // Every picture that the user got to see meanwhile, and when.
    struct Frame {
        std::vector<COLORREF> pixels;
        platform::Milliseconds time;
    };

    std::vector<Frame> Film(const std::function<void()>& action)
    {
        std::vector<Frame> frames{{Picture(), m_device.Host().Uptime()}};
        m_device.Host().OnPresent([&](platform::PixelView) {
            // A present that changes no pixel adds no frame, so the tests count visible changes
            // and not paint calls.
            if (Picture() != frames.back().pixels)
                frames.push_back({Picture(), m_device.Host().Uptime()});
        });
        action();
        // The callback refers to the local frames and must not outlive them.
        m_device.Host().OnPresent(nullptr);
        // The first picture was there before the action and served just for comparison.
        frames.erase(frames.begin());
        return frames;
    }

    bool Shows(const Frame& frame, POINT corner, const std::vector<COLORREF>& card) const
    {
        const int fieldWidth = ClientRectOf(m_field.m_hWnd).Width();
        const int cardWidth = m_field.Metrics().cardWidth;
        for (int pixel = 0; pixel < std::ssize(card); ++pixel) {
            // The card's pixels lie row by row. With a card 26 wide, pixel 27 is the second one in
            // the second row.
            const POINT at{corner.x + pixel % cardWidth, corner.y + pixel / cardWidth};
            if (frame.pixels.at(at.y * fieldWidth + at.x) != card[pixel])
                return false;
        }
        return true;
    }
};

std::vector<COLORREF> Inverted(std::vector<COLORREF> pixels)
{
    for (COLORREF& pixel : pixels)
        pixel ^= RGB(255, 255, 255);
    return pixels;
}

TEST_F(Changes, TheViewsFollowEveryKindOfAction)
{
    SmallGame game({1, 7, 3, 0, 0});
    game.piles[1].fan = FAN_DOWN;
    game.piles[3].emptyKind = EMPTY_FOUNDATION;
    game.piles[4].emptyKind = EMPTY_STOCK;
    game.piles[0].clickEvent = game.AddEvent(
        EVENT_CLICK, {
                         SetPile(1, ATTR_SHUFFLE),
                         {ACTION_SET_CARDS, RANGE_FROM_TOP, 2, 1, 5, 0, {}, ATTR_FACE_UP, 0, 0},
                         {ACTION_MOVE_CARDS, RANGE_FROM_TOP, 2, 2, 5, 1, DEST_ABSOLUTE, {}, 1},
                         {ACTION_MOVE_CARDS, RANGE_ABSOLUTE, 1, 0, 3, 1, DEST_FROM_TOP, {}, 1},
                         SetPile(2, ATTR_VISIBLE, 0),
                         {ACTION_MOVE_CARDS, RANGE_FROM_BOTTOM, 1, 1, 4, 2, DEST_SAME_INDEX},
                         SetPile(3, ATTR_BASE, 5),
                         SetPile(4, ATTR_BASE, 1),
                     });
    // Runs by itself after the tap, so the views must also follow a change that the user did not
    // ask for.
    game.AddEvent(EVENT_AUTO, {SetPile(1, ATTR_REVERSE)});

    for (const bool animation : {true, false}) {
        SetPlayMode(PlayMode::DragAndDrop, animation);
        Start(game);
        m_player.Tap({0, 0});
        // Pile 2 was dealt three cards; five show that the moves between piles took place.
        EXPECT_EQ(m_engine.CardsIn(2).size(), 5u);
        EXPECT_TRUE(ViewsEqualEngine(m_field, m_engine));
        EXPECT_TRUE(PictureIsCurrent());
    }
}

TEST_F(Changes, ACardTravelsInFourFramesUnlessAnimationIsOff)
{
    SmallGame game({1, 0});
    // Moves the target down, so that the way has a height to divide as well.
    game.piles[1].y = 120;
    game.piles[0].clickEvent = game.AddEvent(EVENT_CLICK, {MoveOnto(TopCard(0), 1)});
    Start(game);
    const std::vector<COLORREF> card = PictureOf({0, 0});
    const CePoint from = CornerOf({0, 0});
    const CeSize way = CornerOf({1, kPileBase}) - from;

    const std::vector<Frame> frames = Film([&] { m_player.Tap({0, 0}); });
    ASSERT_EQ(frames.size(), 6u) << "without the card, four frames, arrived";
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_TRUE(
            Shows(frames[1 + frame], from + SIZE{way.cx * frame / 5, way.cy * frame / 5}, card))
            << frame;
    }
    EXPECT_TRUE(Shows(frames.back(), from + way, card));

    SetPlayMode(PlayMode::DragAndDrop, false);
    Start(game);
    EXPECT_EQ(Film([&] { m_player.Tap({0, 0}); }).size(), 1u);
}

TEST_F(Changes, AHintFlashesTheCardTwiceAndThenItsPlace)
{
    Start(SmallGame({1, 0}));
    const std::vector<COLORREF> plain = Picture();
    const CardPlace places[] = {{0, 0}, {1, kPileBase}};

    const std::vector<Frame> frames = Film([&] { m_field.FlashHint({0, 1}); });
    ASSERT_EQ(frames.size(), 8u);
    for (int frame = 0; frame < 8; frame += 2) {
        // Frames 0 and 2 show the card inverted, 4 and 6 the empty place; each odd frame is the
        // plain picture again.
        const CardPlace place = places[frame / 4];
        EXPECT_TRUE(Shows(frames[frame], CornerOf(place), Inverted(PictureOf(place))));
        EXPECT_TRUE(frames[frame + 1].pixels == plain);
        EXPECT_EQ(frames[frame + 1].time - frames[frame].time, platform::Milliseconds(200));
    }
    // A hint to tap has no target pile, so only the two flashes of the card remain.
    EXPECT_EQ(Film([&] { m_field.FlashHint({0, kNoPile}); }).size(), 4u);
}

} // namespace
