/*
 * Reads game records from resources, feeds them to the engine and checks what it accepts, keeps
 * and converts. The record tests ask for entries inside and outside the catalogue and for ones
 * lost to a short stream. The loading test gives a running engine spoilt and cut records, and the
 * layout tests compare converted pile places with fixed numbers for several screens.
 */
#include "engine/database.h"
#include "engine/layout.h"
#include "tests/engine/engine_fixture.h"

platform::ResourceFile ShortStreamResources();

namespace {

TEST(Database, HasNoRecordOutsideTheCatalogue)
{
    const TestDevice device;
    EXPECT_TRUE(LoadSolRecord(kGameCount - 1));
    // The first two values are the nearest ones outside the valid range, which ends at kGameCount
    // - 1.
    for (const int index : {-1, kGameCount, kRecordsPerBlock})
        EXPECT_FALSE(LoadSolRecord(index)) << index;
}

TEST(Database, GivesNoRecordThatItsStreamEndsBefore)
{
    const TestDevice device({.resources = {ShortStreamResources()}});
    EXPECT_EQ(LoadSolRecord(0).value().size(), 100u);
    EXPECT_FALSE(LoadSolRecord(2));
    EXPECT_FALSE(LoadSolRecord(3));
}

using Loader = EngineFixture;

TEST_F(Loader, KeepsItsDefinitionWhenARecordIsMalformed)
{
    // A sound game goes in first, so that the name at the end shows whether a refused record
    // replaced any of it.
    LoadGame(m_engine, kKlondike);
    const std::function<void(SmallGame&)> faults[] = {
        [](SmallGame& game) { game.cards[0].rank = 14; },
        [](SmallGame& game) { game.cards[0].dealClass = 1; },
        [](SmallGame& game) { game.piles[0].dealCount = 1; },
        [](SmallGame& game) { game.piles[0].dropProgram = 99; },
        [](SmallGame& game) { game.placements[0].card = 2; },
        [](SmallGame& game) { game.conditions[0].pileB = 2; },
        [](SmallGame& game) {
            game.eventCounters.push_back({1, 0});
        },
        [](SmallGame& game) { game.AddEvent(EVENT_AUTO, {MoveOnto(gamedb::TopCard(0), 2)}); },
    };
    for (const auto& spoil : faults) {
        // Each fault gets a fresh game, so one fault cannot hide behind another. With two cards
        // and two piles, an index of 2 is just past the end.
        SmallGame game({2, 0});
        spoil(game);
        EXPECT_FALSE(m_engine.LoadDefinition(WriteRecord(game))) << "fault " << &spoil - faults;
    }
    const gamedb::Bytes record = WriteRecord(SmallGame({2, 0}));
    // Every proper prefix is refused, from no bytes up to one byte short.
    for (std::size_t size = 0; size < record.size(); ++size)
        ASSERT_FALSE(m_engine.LoadDefinition(std::span(record).first(size))) << size << " bytes";
    EXPECT_EQ(m_engine.Definition().name, "Klondike");
}

TEST(Layout, ConvertsCardUnitsForTheScreen)
{
    struct Case {
        bool highResBuild;
        int dpi;
        bool largeRecord;
        bool largeCards;
        POINT fromNearEdges;
        POINT fromMiddleAndFarEdge;
        int fanLimit;
    };
    // In the last row a record for small cards switches to large ones, and its fan limit of 50
    // becomes 47.
    constexpr Case kCases[] = {
        {true, 192, true, true, {40, 122}, {52, 131}, 50},
        {true, 192, false, false, {37, 108}, {54, 135}, 50},
        {false, 96, true, true, {20, 61}, {66, 146}, 50},
        {false, 96, false, false, {18, 54}, {67, 148}, 50},
        {false, 144, true, true, {20, 61}, {66, 146}, 50},
        {false, 144, false, true, {24, 70}, {63, 144}, 47},
    };
    for (const Case& expected : kCases) {
        // Rows for the other kind of build cannot come true in this one.
        if (expected.highResBuild != g_bHighResBuild)
            continue;
        SCOPED_TRACE(testing::Message() << "case " << &expected - kCases);
        const ScaledDevice device({.screen = {{480, 640}, expected.dpi}});
        SmallGame game({0, 0, 1});
        game.largeCards = expected.largeRecord;
        game.piles[0] = {.x = 14, .y = 42, .fanLimit = 50};
        game.piles[1] = {.x = 70, .y = 150, .anchorX = ANCHOR_CENTER, .anchorY = ANCHOR_FAR_EDGE};
        CAppState app;
        CSolEngine engine(app);
        game.Start(engine);

        const std::vector<SolPileDef>& piles = engine.Definition().pileDefs;
        const auto isAt = [](const SolPileDef& pile, POINT point) {
            EXPECT_EQ(std::pair(+pile.x, +pile.y), std::pair(point.x, point.y));
        };
        EXPECT_EQ(engine.Definition().largeCards, expected.largeCards);
        isAt(piles[0], expected.fromNearEdges);
        isAt(piles[1], expected.fromMiddleAndFarEdge);
        isAt(piles[2], {game.piles[2].x, game.piles[2].y});
        EXPECT_EQ(piles[0].fanLimit, expected.fanLimit);
        EXPECT_EQ(piles[1].fanLimit, 0);
    }
}

TEST(Layout, AnchorsACoordinateInTheWindow)
{
    // Proportional gives 14 * 480 / 160 = 42. Centred adds half the spare room, rounded down: 10 +
    // 321 / 2 = 170. The far edge adds all of it: 150 + 320 = 470.
    EXPECT_EQ(AnchorCoord(14, 480, 160, ANCHOR_CARD_UNITS), 14);
    EXPECT_EQ(AnchorCoord(14, 480, 160, ANCHOR_PROPORTIONAL), 42);
    EXPECT_EQ(AnchorCoord(10, 481, 160, ANCHOR_CENTER), 170);
    EXPECT_EQ(AnchorCoord(150, 480, 160, ANCHOR_FAR_EDGE), 470);
}

} // namespace
