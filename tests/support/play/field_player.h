// Someone who plays on a game field, by aiming the stylus at the cards or by steering the cursor.
// Where a card cannot be reached, that throws.
#pragma once

#include "gamefield/game_field.h"
#include "tests/support/user.h"
#include "tests/support/winning_lines.h"

#include <gtest/gtest.h>

#include <stdexcept>

struct CardOutOfReach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FieldPlayer {
public:
    FieldPlayer(User& user, const CGameField& field) : m_user(user), m_field(field) {}

    // The mode must be the one that the field is in.
    void Play(const LineMove& move, PlayMode mode);

    // Both in screen pixels. The point is one that no other card covers.
    RECT RectOf(CardPlace place) const;
    POINT PointOn(CardPlace place) const;

    void Tap(CardPlace place);
    void Drag(CardPlace from, WORD pile);
    void MoveCursorTo(CardPlace place);

private:
    const LayoutItem& ItemOf(CardPlace place) const;
    void Choose(CardPlace place, PlayMode mode);

    User& m_user;
    const CGameField& m_field;
};

testing::AssertionResult ViewsEqualEngine(const CGameField& field, const CSolEngine& engine);
