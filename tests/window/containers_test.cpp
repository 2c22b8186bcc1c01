/*
 * Checks the list and the set with handles made from plain numbers, so no real window is needed.
 * The list first runs against a std::vector as its model, then in short cases on its cursor, on
 * releasing its elements and on the ranges attached to it. The set is read back through Walk,
 * which makes its order visible.
 */
#include "window/list.h"
#include "window/set.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

HWND Key(UINT_PTR value)
{
    return FromParam<HWND>(value);
}

std::vector<HWND> Walk(const CeSet<HWND, HWND>& set)
{
    // GetNext fills the slot just appended and moves the position on. A null position ends the
    // walk, so an empty set gives an empty vector.
    std::vector<HWND> keys;
    for (auto position = set.GetFirstPosition(); position;)
        set.GetNext(position, keys.emplace_back());
    return keys;
}

struct Counted {
    void Release() { ++releases; }
    int releases = 0;
};

} // namespace

TEST(List, BehavesLikeAnArrayWhereverItsCursorIs)
{
    constexpr int kLowerBound = 1;
    CeList<HWND> list(kLowerBound, CeOwnership::None);
    std::vector<HWND> model;
    std::mt19937 random;
    // Steps start at 1, so no key is null, the value that GetAt returns where nothing is.
    for (UINT_PTR step = 1; step <= 2000; ++step) {
        const int size = static_cast<int>(model.size());
        // Reaches one place past either end: with 3 elements, % 5 gives 0 to 4 and the offset runs
        // from -1 to 3.
        const int offset = static_cast<int>(random() % (size + 2)) - 1;
        const bool exists = offset >= 0 && offset < size;
        const int index = kLowerBound + offset;
        if (step % 5 < 2) {
            list.InsertAt(index, Key(step));
            // An insertion below the lower bound lands at the front, so the model clamps -1 to 0.
            model.insert(model.begin() + std::max(offset, 0), Key(step));
            ASSERT_EQ(list.GetCurrent(), Key(step));
        } else if (step % 5 == 2) {
            ASSERT_EQ(list.RemoveAt(index), exists ? 0 : 1);
            if (exists)
                model.erase(model.begin() + offset);
        } else {
            ASSERT_EQ(list.GetAt(index), exists ? model[offset] : nullptr);
        }
    }
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAreArray(model));
}

TEST(List, RemovalLeavesTheCursorOnTheFollowerOrTheNewTail)
{
    CeList<HWND> list(0, CeOwnership::None);
    for (const int value : {1, 2, 3, 4})
        list.InsertAfterCurrent(Key(value));

    list.RemoveAt(1);
    EXPECT_EQ(list.GetCurrent(), Key(3));
    list.RemoveTail();
    EXPECT_EQ(list.GetCurrent(), Key(3));
    // 3 is the last element by now, so with no follower the cursor falls back to 1.
    list.RemoveCurrent();
    EXPECT_EQ(list.GetCurrent(), Key(1));
    EXPECT_EQ(list.RemoveHead(), 0);
    EXPECT_EQ(list.RemoveHead(), 1);
    EXPECT_EQ(list.GetCurrent(), nullptr);
}

TEST(List, ReleasesEachElementOnceAndPassesOverNull)
{
    Counted first;
    Counted second;
    {
        CeList<Counted*> list(0, CeOwnership::Release);
        for (Counted* item : {&first, static_cast<Counted*>(nullptr), &second})
            list.AddTail(item);
        list.RemoveHead();
        EXPECT_EQ(first.releases, 1);
        EXPECT_EQ(second.releases, 0);
    }
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.releases, 1);
}

TEST(List, RangesFollowRemovalsAndEndWithTheirLastPosition)
{
    CeRange single{0, 2, 2};
    CeRange pair{0, 4, 5};
    // The ranges are locals, so this list must not release them.
    auto ranges = std::make_unique<CeList<CeRange*>>(0, CeOwnership::None);
    ranges->AddTail(&single);
    ranges->AddTail(&pair);
    CeList<HWND> list(1, CeOwnership::None);
    for (int value = 1; value <= 6; ++value)
        list.AddTail(Key(value));
    list.AttachRanges(std::move(ranges));

    // Index 2 was all of single, which drops out, while 4 to 5 becomes 3 to 4. Removing index 3
    // twice then uses up pair, and the emptied range list goes with it.
    list.RemoveAt(2);
    EXPECT_EQ(list.GetRanges()->GetCount(), 1);
    EXPECT_EQ(std::pair(pair.first, pair.last), std::pair(3, 4));
    list.RemoveAt(3);
    list.RemoveAt(3);
    EXPECT_EQ(list.GetRanges(), nullptr);
}

TEST(Set, WalksByBucketAndNewestFirstAndCanBeRefilled)
{
    const HWND early = Key(0x10);
    // This is 0x120. The expected order rests on it sharing a bucket with 0x10.
    const HWND sameBucket = Key(0x10 + 17 * 0x10);
    const HWND late = Key(0x50);
    CeSet<HWND, HWND> set(2);
    // The second early is a duplicate and does not move ahead of sameBucket.
    for (const HWND key : {late, early, sameBucket, early})
        set.Add(key);
    EXPECT_THAT(Walk(set), ElementsAre(sameBucket, early, late));

    EXPECT_TRUE(set.Remove(early));
    EXPECT_FALSE(set.Remove(early));
    EXPECT_THAT(Walk(set), ElementsAre(sameBucket, late));

    set.Remove(late);
    set.Remove(sameBucket);
    EXPECT_FALSE(set.Remove(late));
    set.Add(late);
    EXPECT_THAT(Walk(set), ElementsAre(late));
}
