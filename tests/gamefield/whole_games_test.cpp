/*
 * Plays each game's winning line through the field, once with the stylus and once with the keys,
 * and compares the field's views with the engine after each move. The test parameter is the game's
 * index; it also picks the play mode and whether moves are animated. A second test damages
 * captured engine states at random and checks that the field keeps up with whatever the engine
 * then holds.
 */
#include "tests/gamefield/field_fixture.h"

namespace {

class WholeGame : public FieldFixture, public testing::WithParamInterface<int> {
protected:
    // Each game gets the other mode in the other configuration.
    void PlayToWin(PlayMode mode, PlayMode otherMode)
    {
        // Where g_bHighResBuild is 0, even games get the first mode and odd ones the other; where
        // it is 1 they swap. Animation is on for games 0 and 1 of every four.
        SetPlayMode(GetParam() % 2 == g_bHighResBuild ? mode : otherMode, GetParam() % 4 < 2);
        const WinningLine& line = WinningLines().at(GetParam());
        StartLine(m_engine, line);
        ShowEngine();

        for (int played = 0; const LineMove& move : line.moves) {
            SCOPED_TRACE(testing::Message() << "move " << ++played);
            ASSERT_NO_THROW(m_player.Play(move, m_app.m_prefs.playMode));
            // One move of the line must cause exactly one check, however many taps or keys it
            // took.
            ASSERT_EQ(m_parent.checks, played);
            ASSERT_TRUE(ViewsEqualEngine(m_field, m_engine));
        }
        EXPECT_TRUE(m_engine.IsFinished());
    }
};

TEST_P(WholeGame, IsWonWithTheStylus)
{
    PlayToWin(PlayMode::Tapping, PlayMode::DragAndDrop);
    EXPECT_TRUE(PictureIsCurrent());
}

TEST_P(WholeGame, IsWonWithTheKeys)
{
    PlayToWin(PlayMode::KeyboardCardWise, PlayMode::KeyboardPileWise);
}

// The range leaves out its end, so the indices run from 0 to kGameCount - 1.
INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::Range(0, kGameCount));

using DamagedGame = FieldFixture;

TEST_F(DamagedGame, ThatTheEngineAcceptsIsShownAndPlayedInStepWithIt)
{
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    SetPlayMode(PlayMode::KeyboardPileWise, false);
    for (const WinningLine& line : WinningLines()) {
        SCOPED_TRACE(testing::Message() << "game " << line.game);
        StartLine(m_engine, line, 10);
        // Each round mutates what the engine holds at that time, so accepted damage adds up.
        for (int damage = 0; damage < 300; ++damage)
            m_engine.Restore(Mutated(m_engine.Capture(), random));
        // Checks the damaged state first, then goes back three moves at a time and ends at the
        // first undo that fails.
        do {
            ShowEngine();
            for (const UINT key : {VK_RETURN, VK_RIGHT, VK_RETURN, VK_DOWN})
                m_user.PressKey(key);
            ASSERT_TRUE(ViewsEqualEngine(m_field, m_engine));
        } while (m_engine.UndoMove() && m_engine.UndoMove() && m_engine.UndoMove());
    }
}

} // namespace
