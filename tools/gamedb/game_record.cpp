/*
 * Writes a GameRecord as one run of bytes: a header of fixed size, the texts, then table after
 * table. The tables carry no length of their own; their counts stand in the header. A reader can
 * find its way only by the order used in WriteRecord, so a change there must be matched by
 * whatever reads the records.
 */
#include "tools/gamedb/game_record.h"

namespace gamedb {
namespace {

template <class T>
WORD CountOf(const std::vector<T>& table)
{
    // A count too large for a WORD would wrap, but every entry takes at least one byte, so
    // Catalogue::Add refuses such a record for its size.
    return static_cast<WORD>(table.size());
}

SolRecordHeader HeaderOf(const GameRecord& record)
{
    return {
        .gameId = record.gameId,
        .category = record.category,
        .skill = record.skill,
        .timeClass = record.timeClass,
        .largeCards = record.largeCards,
        .numExtraCategories = CountOf(record.extraCategories),
        .numCards = CountOf(record.cards),
        .numPiles = CountOf(record.piles),
        .numActions = CountOf(record.actions),
        .numPermissions = CountOf(record.permissions),
        .numPlacements = CountOf(record.placements),
        .numFlips = CountOf(record.flips),
        .numImmovables = CountOf(record.immovables),
        .numExposed = CountOf(record.exposed),
        .numEvents = CountOf(record.eventKinds),
        .numEventActions = CountOf(record.eventActions),
        .numPrograms = CountOf(record.programs),
        .numConditions = CountOf(record.conditions),
        .numEventConditions = CountOf(record.eventConditions),
        .numCounters = CountOf(record.counters),
        .numEventCounters = CountOf(record.eventCounters),
    };
}

void AppendText(Bytes& bytes, const std::string& text)
{
    AppendAll(bytes, text);
    // The header holds no text lengths, so this zero is what marks the end.
    bytes.push_back(0);
}

} // namespace

Bytes WriteRecord(const GameRecord& record)
{
    Bytes bytes;
    Append(bytes, HeaderOf(record));
    AppendText(bytes, record.name);
    // Lies between the two texts, unlike the other tables.
    AppendAll(bytes, record.extraCategories);
    AppendText(bytes, record.rulesText);

    AppendAll(bytes, record.cards);
    AppendAll(bytes, record.piles);
    AppendAll(bytes, record.actions);
    AppendAll(bytes, record.permissions);
    AppendAll(bytes, record.placements);
    AppendAll(bytes, record.flips);
    AppendAll(bytes, record.immovables);
    AppendAll(bytes, record.exposed);
    AppendAll(bytes, record.eventKinds);
    AppendAll(bytes, record.eventActions);
    for (const Bytes& program : record.programs) {
        // Programs differ in length, so each is preceded by its own size: one of 4 bytes takes 6.
        Append(bytes, CountOf(program));
        AppendAll(bytes, program);
    }
    AppendAll(bytes, record.conditions);
    AppendAll(bytes, record.eventConditions);
    AppendAll(bytes, record.counters);
    AppendAll(bytes, record.eventCounters);
    return bytes;
}

} // namespace gamedb
