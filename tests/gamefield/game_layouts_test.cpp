// Where the games' own files put their piles, as the field draws them.
#include "tests/gamefield/field_fixture.h"
#include "window/scaling.h"

namespace {

// Each size is scaled with SCALEX and SCALEY before use, so the test resizes the field to the
// device's own pixels.
constexpr SIZE kFields[] = {{240, 268}, {320, 188}, {240, 188}}; // at 96 dots per inch

bool Overlap(const RECT& a, const RECT& b)
{
    // IntersectRect returns nonzero only for a common area, so rectangles that merely share an
    // edge do not overlap.
    RECT common;
    return IntersectRect(&common, &a, &b);
}

bool Contains(const RECT& outer, const RECT& inner)
{
    // An empty inner rectangle counts as not contained, because IntersectRect then returns zero. A
    // pile without any layout items therefore fails the check.
    RECT common;
    return IntersectRect(&common, &outer, &inner) && EqualRect(&common, &inner);
}

class GameLayouts : public FieldFixture {
protected:
    std::vector<RECT> PileAreas() const
    {
        // The areas start out empty and UnionRect ignores an empty rectangle, so a pile's first
        // item sets its area and later ones widen it.
        std::vector<RECT> areas(m_engine.Piles().size());
        for (const LayoutItem& item : m_field.LayoutMap().Items())
            UnionRect(&areas[item.pile], &areas[item.pile], &item.rect);
        return areas;
    }

    void ExpectPilesInsideAndApart(SIZE field) const
    {
        const std::vector<RECT> areas = PileAreas();
        for (std::size_t pile = 0; pile < areas.size(); ++pile) {
            EXPECT_TRUE(Contains({0, 0, field.cx, field.cy}, areas[pile])) << "pile " << pile;
            for (std::size_t other = 0; other < pile; ++other)
                EXPECT_FALSE(Overlap(areas[pile], areas[other])) << pile << " over " << other;
        }
    }

    void ExpectClockIsClear(SIZE field) const
    {
        // In a field of 240 by 268 at 96 dots per inch this is 170 to 230 across and 248 to 268
        // down.
        const RECT clock{field.cx - SCALEX(70), field.cy - SCALEY(20), field.cx - SCALEX(10),
                         field.cy};
        for (const LayoutItem& item : m_field.LayoutMap().Items())
            EXPECT_FALSE(Overlap(item.rect, clock)) << "pile " << item.pile;
    }

    void DealOutTheStock()
    {
        // Repeats the move from pile 0 that names no target, until the pile is empty or the engine
        // refuses.
        while (!m_engine.CardsIn(0).empty() && MakeMove(m_engine, SolMove{0, kNoPile})) {
        }
        ShowEngine();
    }
};

TEST_F(GameLayouts, KeepPilesInsideTheFieldApartAndClearOfTheClock)
{
    for (const SIZE designed : kFields) {
        const SIZE field{SCALEX(designed.cx), SCALEY(designed.cy)};
        Resize(field);
        for (const WinningLine& line : WinningLines()) {
            StartLine(m_engine, line);
            ShowEngine();
            SCOPED_TRACE(testing::Message()
                         << m_engine.Definition().name << " in " << field.cx << 'x' << field.cy);
            ExpectPilesInsideAndApart(field);
            ExpectClockIsClear(field);

            // Dealing can lengthen the other piles, so they are measured again. The clock's corner
            // is checked only before the deal.
            DealOutTheStock();
            ExpectPilesInsideAndApart(field);
        }
    }
}

} // namespace
