/*
 * Checks how CeChildMgr moves and resizes child windows when their parent changes size. A test
 * places children, hands them to the manager with flags, then calls Resize and compares the new
 * places. What counts is the change since a child was managed or last updated, so the parent's
 * size at the moment of Manage is part of each expected result.
 */
#include "platform/controls.h"
#include "platform/gdi_guards.h"
#include "tests/window/window_test.h"
#include "window/child_mgr.h"

namespace {

class ChildMgr : public WindowTest {
protected:
    ChildMgr() { Resize(100, 100); }

    void Resize(int width, int height)
    {
        m_parent.MoveWindow(0, SCALEY(26), width, height, TRUE);
        // The manager is told by hand, after the move. The zeros passed as the size do not matter
        // to it, so it has to measure the parent itself.
        m_manager.OnSize(SIZE_RESTORED, 0, 0);
    }

    HWND Add(const CeRect& rect) { return AddChild(WC_STATIC, rect); }

    CeChildMgr m_manager;
};

} // namespace

TEST_F(ChildMgr, FlagsDecideWhereAChildGoes)
{
    using M = CeChildMgr;
    const std::pair<UINT, CeRect> cases[] = {
        {0, {10, 20, 40, 60}},
        {M::kAnchorRight | M::kAnchorBottom, {110, 70, 140, 110}},
        {M::kAnchorRight | M::kGrowWidth, {10, 20, 140, 60}},
        {M::kGrowHeight | M::kScaleHeight, {10, 20, 40, 110}},
        {M::kScaleWidth | M::kScaleHeight, {10, 20, 70, 80}},
        {M::kScaleX | M::kScaleY, {20, 30, 50, 70}},
        {M::kScaleX | M::kAnchorRight | M::kScaleWidth, {80, 20, 140, 60}},
    };
    std::vector<HWND> children;
    for (const auto& [flags, place] : cases) {
        children.push_back(Add({10, 20, 40, 60}));
        EXPECT_EQ(m_manager.Manage(children.back(), flags), std::ssize(children) - 1);
    }
    // The parent goes from 100 by 100 to 200 by 150: anchors add 100 and 50, scaling multiplies by
    // 2 and 1.5. Growing wins over scaling, giving a height of 40 + 50 = 90. In the last row the
    // anchored right edge lands at 140, and the doubled width of 60 is measured back from it.
    Resize(200, 150);
    for (std::size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(PlaceOf(children[i]), cases[i].second) << i;
}

TEST_F(ChildMgr, AHeightNeverTurnsNegative)
{
    const HWND child = Add({10, 50, 40, 90});
    m_manager.Manage(child, CeChildMgr::kAnchorBottom | CeChildMgr::kGrowHeight);
    Resize(100, 30);
    // The parent loses 70, more than the child's height of 40. The height stops at 0 and the child
    // rests at its anchored bottom, 90 - 70 = 20.
    EXPECT_EQ(PlaceOf(child), CeRect(10, 20, 40, 20));
}

TEST_F(ChildMgr, NothingScalesFromAnEmptyParent)
{
    // With a parent of no size there is no ratio to scale by, so the child has to keep its
    // rectangle.
    Resize(0, 0);
    const HWND child = Add({10, 20, 40, 60});
    m_manager.Manage(child, CeChildMgr::kScaleX | CeChildMgr::kScaleY | CeChildMgr::kScaleWidth |
                                CeChildMgr::kScaleHeight);
    Resize(200, 150);
    EXPECT_EQ(PlaceOf(child), CeRect(10, 20, 40, 60));
}

TEST_F(ChildMgr, NeighboursTravelAlongAndMissingWindowsHoldNothingUp)
{
    const HWND gone = Add({0, 0, 5, 5});
    // The label and unit are never managed themselves. They move by the same 30 and 10 as the
    // field because they were created right before and right after it.
    const HWND label = Add({5, 22, 25, 32});
    const HWND field = Add({30, 20, 60, 40});
    const HWND unit = Add({65, 24, 80, 34});
    const HWND last = Add({0, 80, 10, 90});
    constexpr UINT kCorner = CeChildMgr::kAnchorRight | CeChildMgr::kAnchorBottom;
    m_manager.Manage(gone, kCorner);
    m_manager.Manage(field, kCorner | CeChildMgr::kMoveLabel | CeChildMgr::kMoveNext);
    m_manager.Manage(last, kCorner | CeChildMgr::kMoveNext);
    // The destroyed window was managed first, so the others move only if the manager carries on
    // past it. The last child likewise has no next sibling to take along.
    DestroyWindow(gone);

    Resize(130, 110);
    EXPECT_EQ(PlaceOf(label), CeRect(35, 32, 55, 42));
    EXPECT_EQ(PlaceOf(unit), CeRect(95, 34, 110, 44));
    EXPECT_EQ(PlaceOf(last), CeRect(30, 90, 40, 100));
}

TEST_F(ChildMgr, UpdatingOrManagingAgainStartsFromThePresent)
{
    const HWND child = Add({10, 20, 40, 60});
    EXPECT_FALSE(m_manager.UpdateChild(child, CeChildMgr::kHorizontalEdges));
    m_manager.Manage(child, CeChildMgr::kAnchorRight);
    Resize(150, 100);

    // The child stood at 60 after the first resize and is now at 5. Updating takes that as the new
    // start, so 10 more pixels of width give 15; otherwise the old place would return.
    CeChildMgr::OffsetChildren(m_parent, {-55, 0});
    EXPECT_TRUE(m_manager.UpdateChild(child, CeChildMgr::kHorizontalEdges));
    Resize(160, 100);
    EXPECT_EQ(PlaceOf(child).left, 15);

    m_manager.UnManage(child);
    // While unmanaged the child stays at 15, and managing it again counts from a width of 200.
    Resize(200, 100);
    m_manager.Manage(child, CeChildMgr::kAnchorRight);
    Resize(201, 100);
    EXPECT_EQ(PlaceOf(child).left, 16);
}

TEST_F(ChildMgr, TheClipEndsOnTheLastVisibleChild)
{
    Add({0, 0, 10, 10});
    Add({20, 30, 40, 50});
    ShowWindow(Add({60, 60, 70, 70}), SW_HIDE);

    const MemoryContext context(nullptr, SIZE{100, 100});
    CeChildMgr::ValidateChildBkgnd(context.Get(), m_parent);
    CeRect clip;
    GetClipBox(context.Get(), &clip);
    // The clip is the second child's rectangle: the first child does not widen it and the hidden
    // one is passed over.
    EXPECT_EQ(clip, CeRect(20, 30, 40, 50));
}
