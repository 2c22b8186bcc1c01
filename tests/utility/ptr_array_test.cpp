/*
 * Drives CPtrArray and SortArray with small numbers stored directly in the pointers, so results
 * can be compared as lists of integers. Fill and ValuesOf carry the numbers in and out, and
 * RaisedCode turns a raised StructuredException into a code to compare. NumberArray gives the
 * array an order and logs removals, which the sorted and resizing cases depend on; the other cases
 * use the plain array.
 */
#include "platform/kernel.h"
#include "utility/ptr_array.h"
#include "utility/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

namespace {

using Values = std::vector<LPARAM>;

void* Value(LPARAM number)
{
    return FromParam<void*>(number);
}

Values ValuesOf(const CPtrArray& array)
{
    Values values;
    for (int index = 0; index < array.GetCount(); ++index)
        values.push_back(ToParam(array.GetAt(index)));
    return values;
}

void Fill(CPtrArray& array, const Values& values)
{
    for (const LPARAM value : values)
        array.Add(Value(value));
}

Values RandomValues(int count)
{
    // Seeding with the count makes each run of the tests see the same values. Just 50 different
    // values exist, so longer lists are bound to hold duplicates.
    std::minstd_rand random(count);
    Values values(count);
    std::ranges::generate(values, [&] { return random() % 50; });
    return values;
}

// 0 when it raises none.
template <class Action>
int RaisedCode(Action action)
{
    try {
        action();
        return 0;
    } catch (const StructuredException& exception) {
        return static_cast<int>(exception.Code());
    }
}

class NumberArray : public CPtrArray {
public:
    // Sorts ascending. The numbers used here are small, so their difference fits the int result.
    int Compare(void* left, void* right) const override { return ToParam(left) - ToParam(right); }
    void RemoveAt(int index) override
    {
        // The value must be logged first: after the base call the index belongs to another element
        // or to none.
        removed.push_back(ToParam(GetAt(index)));
        CPtrArray::RemoveAt(index);
    }

    Values removed;
};

TEST(PtrArray, GrowsInSteps)
{
    CPtrArray array;
    std::vector<int> capacities;
    while (array.Add(nullptr) < 100) {
        if (capacities.empty() || capacities.back() != array.GetCapacity())
            capacities.push_back(array.GetCapacity());
    }
    // Capacity grows by 4 up to 12, then by 16 up to 76, then by a quarter rounded down: 76 + 19 =
    // 95 and 95 + 23 = 118.
    EXPECT_EQ(capacities, (std::vector{4, 8, 12, 28, 44, 60, 76, 95, 118}));
    array.RemoveAll();
    EXPECT_EQ(array.GetCapacity(), 0);
}

TEST(PtrArray, MovesIndexesIntoRange)
{
    CPtrArray array;
    array.RemoveAt(0);
    EXPECT_EQ(array.GetAt(0), nullptr);

    Fill(array, {2, 3});
    // Indexes out of range move to the nearest end: -5 inserts in front, 99 appends, and SetAt at
    // 99 overwrites the last element, turning 1 2 3 4 into 1 2 3 3.
    array.InsertAt(-5, Value(1));
    array.InsertAt(99, Value(4));
    array.SetAt(99, Value(3));
    EXPECT_EQ(ValuesOf(array), (Values{1, 2, 3, 3}));
    array.RemoveAt(-1);
    EXPECT_EQ(array.GetAt(-1), Value(2));
    EXPECT_EQ(array.Find(Value(3)), 1);
    EXPECT_EQ(array.Find(Value(1)), -1);
}

TEST(PtrArray, ResizingAddsNullsOrRemovesFromTheEnd)
{
    NumberArray array;
    Fill(array, {1, 2, 3});
    array.SetSize(1);
    array.SetSize(3);
    // Shrinking goes through the virtual RemoveAt from the end, so an override sees 3 before 2.
    EXPECT_EQ(array.removed, (Values{3, 2}));
    EXPECT_EQ(ValuesOf(array), (Values{1, 0, 0}));
}

TEST(PtrArray, RaisesItsContractErrors)
{
    NumberArray array;
    Fill(array, {1});
    int index = 0;
    EXPECT_EQ(RaisedCode([&] { array.BinarySearch(Value(1), index); }), -2);
    EXPECT_EQ(RaisedCode([&] { array.SetCapacity(-1); }), -20);
    EXPECT_EQ(RaisedCode([&] { array.SetSize(0x0FFFFFFF); }), -21);
    array.SetSorted(true);
    // The array already holds 1 and duplicates are not allowed, so the sorted Add raises and
    // leaves the content as it was.
    EXPECT_EQ(RaisedCode([&] { array.Add(Value(1)); }), -2);
    EXPECT_EQ(ValuesOf(array), Values{1});
}

TEST(PtrArray, SortedModeSortsAndKeepsTheOrder)
{
    for (int count = 0; count < 60; ++count) {
        Values values = RandomValues(count);
        NumberArray array;
        Fill(array, values);
        array.SetAllowDuplicates(true);
        array.SetSorted(true);
        EXPECT_EQ(array.GetAt(array.Add(Value(25))), Value(25));

        values.push_back(25);
        std::ranges::sort(values);
        EXPECT_EQ(ValuesOf(array), values);

        // InsertAt obeys the index even against the order. 99 exceeds the other values, so a
        // search that trusted the order could miss it at the front.
        array.InsertAt(0, Value(99));
        EXPECT_EQ(array.Find(Value(99)), 0);
    }
}

TEST(PtrArray, SortingWithoutAnOrderLosesNothing)
{
    const Values values = RandomValues(20);
    CPtrArray array;
    Fill(array, values);
    array.Sort();
    EXPECT_TRUE(std::ranges::is_permutation(ValuesOf(array), values));
}

TEST(PtrArray, ItsLockKeepsThreadsApartFromTheFirstUse)
{
    CPtrArray array;
    const auto addMany = [&] {
        for (int round = 0; round < 5000; ++round) {
            array.Lock();
            array.Add(nullptr);
            array.Unlock();
        }
    };
    std::thread other(addMany);
    addMany();
    other.join();
    // Two threads add 5000 each; a lost update would leave fewer. Neither thread locks beforehand,
    // so their first Lock calls may coincide.
    EXPECT_EQ(array.GetCount(), 10'000);
}

TEST(SortArray, KeepsEqualElementsInTheirOrder)
{
    LPARAM groupSize = 10;
    const auto byGroup = [](const void* first, const void* second, void* context) -> int {
        const auto read = [](const void* value) { return *static_cast<const LPARAM*>(value); };
        // Integer division makes 23 and 27 equal, both in group 2, so a sort that is not stable
        // shows up as swapped values.
        return read(first) / read(context) - read(second) / read(context);
    };
    for (int count = 0; count < 60; ++count) {
        Values values = RandomValues(count);
        Values expected = values;
        std::ranges::stable_sort(expected, {}, [&](LPARAM value) { return value / groupSize; });
        SortArray(values.data(), values.size(), sizeof(LPARAM), byGroup, &groupSize);
        EXPECT_EQ(values, expected);
    }
}

} // namespace
