/*
 * Plays games by calling the engine directly, without windows or input. StartLine loads a record,
 * deals it and feeds the line's moves to MakeMove, which turns a pile and a count into a card,
 * makes the move and then lets the automatic moves run. The other functions list moves, damage
 * bytes and check the table for the tests.
 */
#include "tests/support/play/engine_play.h"

#include "engine/database.h"

#include <stdexcept>

void LoadGame(CSolEngine& engine, int game)
{
    if (!engine.LoadDefinition(LoadSolRecord(game).value()))
        throw std::runtime_error("the engine refuses the record");
}

void StartLine(CSolEngine& engine, const WinningLine& line, std::size_t moves)
{
    LoadGame(engine, line.game);
    DWORD number = line.dealNumber;
    engine.StartGame(number);
    for (const LineMove& move : std::span(line.moves).first(moves)) {
        if (!MakeMove(engine, move))
            throw std::runtime_error("the engine refuses a move of the line");
    }
}

bool MakeMove(CSolEngine& engine, SolMove move)
{
    const bool made = move.IsTap() ? engine.TapPile(move.from) : engine.MoveRun(move.from, move.to);
    if (made)
        engine.RunAutoMoves();
    return made;
}

bool MakeMove(CSolEngine& engine, const LineMove& move)
{
    if (move.isTap)
        return MakeMove(engine, SolMove{move.from, kNoPile});
    const std::vector<WORD>& source = engine.CardsIn(move.from);
    // Counts from the end of the pile: 3 cards of 7 start at index 4. A count of 0 or above the
    // pile's size makes at() throw.
    return MakeMove(engine, SolMove{source.at(source.size() - move.count), move.to});
}

std::vector<SolMove> PossibleMoves(const CSolEngine& engine)
{
    std::vector<SolMove> moves;
    // Asks for move 0, 1, 2 and so on until the engine has no further one.
    while (const std::optional<SolMove> move = engine.FindMove(moves.size()))
        moves.push_back(*move);
    return moves;
}

std::vector<BYTE> Mutated(std::vector<BYTE> bytes, std::mt19937& random)
{
    // Makes 1 to 4 changes, about half of them to values below 16. The bytes must not be empty, as
    // the remainder by zero is undefined.
    for (int changes = 1 + random() % 4; changes > 0; --changes) {
        const BYTE value = random() % 2 ? random() % 16 : random();
        bytes.at(random() % bytes.size()) = value;
    }
    return bytes;
}

testing::AssertionResult EveryCardLiesInOnePlace(const CSolEngine& engine)
{
    int total = 0;
    for (WORD pile = 0; pile < engine.Piles().size(); ++pile) {
        int position = 0;
        for (const WORD card : engine.CardsIn(pile)) {
            const SolCard& record = engine.Cards().at(card);
            // A card listed in two piles fails here, since its record can name only one pile and
            // position.
            if (record.pile != pile || record.position != position++)
                return testing::AssertionFailure() << "card " << card << " is also elsewhere";
        }
        if (engine.Piles()[pile].cardCount != position)
            return testing::AssertionFailure() << "pile " << pile << " miscounts its cards";
        total += position;
    }
    // Catches a card that lies in no pile, which the loop above cannot see.
    if (total != engine.Definition().numCards())
        return testing::AssertionFailure() << "only " << total << " cards are on the table";
    return testing::AssertionSuccess();
}
