// An engine without a window.
#pragma once

#include "tests/support/play/engine_play.h"
#include "tests/support/play/small_game.h"
#include "tests/support/scaled_device.h"
#include "tools/gamedb/actions.h"

#include <gmock/gmock.h>

using Table = std::vector<std::vector<WORD>>;

class EngineFixture : public testing::Test {
protected:
    Table CardsOnTable() const
    {
        Table table;
        for (WORD pile = 0; pile < m_engine.Piles().size(); ++pile)
            table.push_back(m_engine.CardsIn(pile));
        return table;
    }

    // All that undoing a move has to bring back.
    auto Position() const
    {
        // Only a counter's value is compared, not the rest of it.
        std::vector<SHORT> counters;
        for (const SolCounter counter : m_engine.Counters())
            counters.push_back(counter.value);
        return std::tuple(m_engine.Cards(), m_engine.Piles(), counters, PossibleMoves(m_engine));
    }

    // A move whose destination is kNoPile is a tap, and its first field is then a pile; in Move
    // below, that field is a card.
    bool Tap(WORD pile) { return MakeMove(m_engine, SolMove{pile, kNoPile}); }
    bool Move(WORD card, WORD pile) { return MakeMove(m_engine, SolMove{card, pile}); }

    ScaledDevice m_device;
    // Declared before m_engine, which is constructed from it and destroyed first.
    CAppState m_app;
    CSolEngine m_engine{m_app};
};
