// Turns a record into the engine's definition.
#include "engine/byte_stream.h"
#include "engine/layout.h"
#include "engine/sol_engine.h"
#include "window/scaling.h"

namespace {

// The width and height of a card in layout units. A distance of 18 units is thus as wide as one
// large card, whatever its size in pixels.
constexpr SIZE kUnitsPerLargeCard{18, 24};
constexpr SIZE kUnitsPerSmallCard{15, 21};
constexpr int kCompactFanReduction = 3;

void ReadDescription(ByteReader& reader, const SolRecordHeader& header, SolGameDef& def)
{
    def.gameId = header.gameId;
    def.category = header.category;
    def.skill = header.skill;
    def.timeClass = header.timeClass;
    def.largeCards = header.largeCards != 0;
    def.name = reader.ReadCString();
    for (const BYTE category : reader.ReadTable<BYTE>(header.numExtraCategories))
        def.extraCategories.push_back(category);
    def.rulesText = reader.ReadCString();
}

// The reads follow the order of the tables in the record. Swapping two of them would take one
// table's bytes for another's.
void ReadTables(ByteReader& reader, const SolRecordHeader& header, SolGameDef& def)
{
    def.cardDefs = reader.ReadTable<SolCardDef>(header.numCards);
    def.pileDefs = reader.ReadTable<SolPileDef>(header.numPiles);
    def.actions = reader.ReadTable<SolAction>(header.numActions);
    def.permissions = reader.ReadTable<SolMovePermission>(header.numPermissions);
    def.placements = reader.ReadTable<SolPlacement>(header.numPlacements);
    def.flipList = reader.ReadTable<SolPilePos>(header.numFlips);
    def.immovableList = reader.ReadTable<SolPilePos>(header.numImmovables);
    def.exposedList = reader.ReadTable<SolPilePos>(header.numExposed);
    def.eventKinds = reader.ReadTable<EventKind>(header.numEvents);
    def.eventActions = reader.ReadTable<SolBinding>(header.numEventActions);
    // Programs differ in length, so they are read one at a time, and each is decoded as it is
    // added.
    for (int program = 0; program < header.numPrograms; ++program)
        def.programs.emplace_back(reader.ReadCountedString());
    def.conditions = reader.ReadTable<SolCondition>(header.numConditions);
    def.eventConditions = reader.ReadTable<SolBinding>(header.numEventConditions);
    def.counters = reader.ReadTable<SolCounter>(header.numCounters);
    def.eventCounters = reader.ReadTable<SolBinding>(header.numEventCounters);
}

// The distance from the anchor becomes pixels; AnchorCoord later puts the anchor in its place.
SHORT ConvertCardUnits(SHORT value, Anchor anchor, int pixelsPerCard, int unitsPerCard)
{
    // Only the distance from the origin is scaled. For a centred value of 98 on a card 20 pixels
    // and 15 units wide, this gives 80 + 18 * 20 / 15 = 104.
    const auto measuredFrom = [&](int origin) {
        return static_cast<SHORT>(origin + (value - origin) * pixelsPerCard / unitsPerCard);
    };
    switch (anchor) {
    case ANCHOR_CARD_UNITS:
        return measuredFrom(0);
    case ANCHOR_CENTER:
        return measuredFrom(kLayoutGrid / 2);
    case ANCHOR_FAR_EDGE:
        return measuredFrom(kLayoutGrid);
    // Proportional values stay in grid units, because AnchorCoord stretches them over the window.
    default:
        return value;
    }
}

// Converts the positions in place, so it must run just once for each definition that is read.
void FitToScreen(SolGameDef& def)
{
    // The compact layout puts large cards in the places meant for small ones.
    const bool compact = IsIntermediateFontScale() && !def.largeCards;
    // Chosen before largeCards changes: the units are those of the cards the record was laid out
    // for, while the pixels below are those of the cards that will be shown.
    const SIZE units = def.largeCards ? kUnitsPerLargeCard : kUnitsPerSmallCard;
    def.largeCards = def.largeCards || compact;
    const SIZE card = CardSize(def.largeCards);

    for (SolPileDef& pile : def.pileDefs) {
        // A limit of 0 stands for no limit and has to stay 0.
        if (compact && pile.fanLimit != 0)
            pile.fanLimit -= kCompactFanReduction;
        pile.x = ConvertCardUnits(pile.x, pile.anchorX, card.cx, units.cx);
        pile.y = ConvertCardUnits(pile.y, pile.anchorY, card.cy, units.cy);
    }
}

} // namespace

bool CSolEngine::LoadDefinition(std::span<const BYTE> record)
{
    ByteReader reader(record);
    const auto header = reader.Read<SolRecordHeader>();
    SolGameDef def;
    ReadDescription(reader, header, def);
    ReadTables(reader, header, def);
    // m_def is not touched until both tests have passed, so a record that fails them leaves the
    // present definition in place.
    if (!reader.EndedExactly() || !def.IsConsistent())
        return false;

    FitToScreen(def);
    m_def = std::move(def);
    return true;
}
