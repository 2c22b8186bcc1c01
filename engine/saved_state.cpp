/*
 * Turns a game in progress into bytes and back. Encoding writes the fields in a fixed order, and
 * decoding reads them in that same order, taking the lengths of the card, pile and counter tables
 * from the game definition. What was read is handed out only after it has been checked against
 * that definition, because the engine later uses the stored numbers as indexes without testing
 * them again.
 */
#include "engine/saved_state.h"

#include "engine/byte_stream.h"

#include <algorithm>
#include <set>

namespace {

using std::ranges::all_of;

constexpr DWORD kReserved = 0;

// With as many places as cards, and no place taken twice, every pile is filled without a gap.
bool CardsFillThePiles(const SolSavedState& state)
{
    // The cast makes a negative count huge instead of letting it cancel another pile's places:
    // counts of 3 and -1 add up to 65538, not 2.
    std::size_t places = 0;
    for (const SolPile& pile : state.piles)
        places += static_cast<WORD>(pile.cardCount);

    std::set<std::pair<WORD, SHORT>> taken;
    // The pile number is tested before it is used as an index. The set refuses a pair that it
    // already holds, which exposes two cards in one place.
    const auto hasItsOwnPlace = [&](const SolCard& card) {
        return card.pile < state.piles.size() && card.position >= 0 &&
               card.position < state.piles[card.pile].cardCount &&
               taken.emplace(card.pile, card.position).second;
    };
    return places == state.cards.size() && all_of(state.cards, hasItsOwnPlace);
}

// Revert uses the entry's index to reach a pile, an action, a card or a counter, depending on the
// kind, so each kind has its own bound. An unknown kind is refused.
bool CanBeUndone(const SolUndoEntry& entry, const SolGameDef& def)
{
    switch (entry.kind) {
    case UNDO_MOVE:
        return def.HasPile(entry.index) && def.HasPile(entry.b);
    case UNDO_ACTION: {
        if (entry.index >= def.actions.size())
            return false;
        // What an action reported may be the program that it replaced.
        SolAction withReport = def.actions[entry.index];
        withReport.value = entry.a;
        return def.Admits(withReport);
    }
    case UNDO_EXPOSED:
        return entry.index < def.numCards();
    case UNDO_COUNTER:
        return entry.index < def.numCounters();
    default:
        return false;
    }
}

bool IsPlayable(const SolSavedState& state, const SolGameDef& def)
{
    const auto hasItsPrograms = [&](const SolPile& pile) {
        return def.HasProgram(pile.pickupProgram) && def.HasProgram(pile.dropProgram);
    };
    const auto isAdmitted = [&](SolMovePermission permission) { return def.Admits(permission); };
    const auto hasItsEvent = [&](SolCounter counter) { return counter.event < def.numEvents(); };
    const auto canBeUndone = [&](const SolUndoEntry& entry) { return CanBeUndone(entry, def); };
    return state.gameId == def.gameId && CardsFillThePiles(state) &&
           all_of(state.piles, hasItsPrograms) && all_of(state.permissions, isAdmitted) &&
           all_of(state.counters, hasItsEvent) && all_of(state.undoLog, canBeUndone);
}

} // namespace

std::vector<BYTE> EncodeSavedState(const SolSavedState& state)
{
    ByteWriter writer;
    // The game's id has to stay in front: FindSavedSlot reads just the first WORD of a slot to see
    // whose game it holds.
    writer.Write(state.gameId);
    writer.Write(state.elapsed);
    writer.WriteTable(state.cards);
    writer.WriteTable(state.piles);
    // The definition does not fix how many permissions or undo entries there are, so these two
    // tables are preceded by their lengths.
    writer.Write(static_cast<WORD>(state.permissions.size()));
    writer.WriteTable(state.permissions);
    writer.WriteTable(state.counters);
    writer.Write(kReserved);
    writer.Write(BYTE{state.finished});
    writer.Write(static_cast<DWORD>(state.undoLog.size()));
    writer.WriteTable(state.undoLog);
    return writer.Bytes();
}

std::optional<SolSavedState> DecodeSavedState(std::span<const BYTE> bytes, const SolGameDef& def)
{
    ByteReader reader(bytes);
    SolSavedState state;
    state.gameId = reader.Read<WORD>();
    state.elapsed = reader.Read<DWORD>();
    state.cards = reader.ReadTable<SolCard>(def.numCards());
    state.piles = reader.ReadTable<SolPile>(def.numPiles());
    state.permissions = reader.ReadTable<SolMovePermission>(reader.Read<WORD>());
    state.counters = reader.ReadTable<SolCounter>(def.numCounters());
    reader.Skip(sizeof kReserved);
    state.finished = reader.Read<BYTE>() != 0;
    state.undoLog = reader.ReadTable<SolUndoEntry>(reader.Read<DWORD>());
    // The reads above are judged here together. Bytes left over are refused as well as bytes that
    // run short.
    if (!reader.EndedExactly() || !IsPlayable(state, def))
        return std::nullopt;
    return state;
}
