/*
 * Keeps an array of untyped pointers in one block, of which the first m_nCount of m_nCapacity
 * slots are in use. SetCapacity alone resizes the block, and growing or clearing goes through it.
 * In sorted mode Add asks BinarySearch for the place, with Compare giving the order. Indexes out
 * of range are mostly clamped to the nearest element, while bad sizes and forbidden duplicates
 * raise an error.
 */
#include "utility/ptr_array.h"

#include "utility/errors.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Capacity runs 0, 4, 8, 12, 28, 44, 60, 76, and then grows by a quarter, to 95.
int GrowthFor(int capacity)
{
    if (capacity <= 8)
        return 4;
    return capacity <= 64 ? 16 : capacity / 4;
}

} // namespace

CPtrArray::~CPtrArray()
{
    CPtrArray::RemoveAll();
}

void CPtrArray::Grow()
{
    SetCapacity(m_nCapacity + GrowthFor(m_nCapacity));
}

int CPtrArray::Compare(void* left, void* right) const
{
    // Tells only equal from different: two unlike pointers give -1 whichever comes first.
    return left == right ? 0 : -1;
}

int CPtrArray::Add(void* value)
{
    int index = m_nCount;
    // BinarySearch sets the index on a hit too, so an allowed duplicate goes in front of the one
    // found. Unsorted, the index stays at the count and the value is appended.
    if (m_bSorted && BinarySearch(value, index) && !m_bAllowDuplicates)
        RaiseError(kErrorSortedMode);
    InsertAt(index, value);
    return index;
}

void CPtrArray::RemoveAll()
{
    // The size goes first, because SetCapacity refuses a capacity below the count.
    SetSize(0);
    SetCapacity(0);
}

void CPtrArray::RemoveAt(int index)
{
    if (m_nCount == 0)
        return;
    std::shift_left(m_pData + ClampIndex(index), m_pData + m_nCount, 1);
    --m_nCount;
}

void CPtrArray::SetSize(int count)
{
    if (count < 0 || count > kMaxSize)
        RaiseError(kErrorSize);
    if (count > m_nCapacity)
        SetCapacity(count);

    // Newly allocated slots hold no defined value until they are filled.
    if (count > m_nCount)
        std::fill(m_pData + m_nCount, m_pData + count, nullptr);
    // From the end, so that no removal has to move other elements.
    for (int index = m_nCount - 1; index >= count; --index)
        RemoveAt(index);
    m_nCount = count;
}

void CPtrArray::SetCapacity(int capacity)
{
    if (capacity < m_nCount || capacity > kMaxSize)
        RaiseError(kErrorCapacity);
    if (capacity == m_nCapacity)
        return;

    // CheckedRealloc keeps at least one byte, so a capacity of 0 has to free the block here.
    if (capacity == 0) {
        FreeMemory(std::exchange(m_pData, nullptr));
    } else {
        // If the allocation raises, m_pData and m_nCapacity still describe the old block.
        void* block = m_pData;
        CheckedRealloc(&block, capacity * sizeof *m_pData);
        m_pData = static_cast<void**>(block);
    }
    m_nCapacity = capacity;
}

void* CPtrArray::GetAt(int index) const
{
    return m_nCount > 0 ? m_pData[ClampIndex(index)] : nullptr;
}

void CPtrArray::SetAt(int index, void* value)
{
    if (m_nCount > 0)
        m_pData[ClampIndex(index)] = value;
}

void CPtrArray::InsertAt(int index, void* value)
{
    // The count itself is a valid place here, meaning the end.
    index = std::clamp(index, 0, m_nCount);
    if (m_nCount == m_nCapacity)
        Grow();
    // Raised before the shift, so that the range takes in the new last slot.
    ++m_nCount;
    std::shift_right(m_pData + index, m_pData + m_nCount, 1);
    m_pData[index] = value;
}

void CPtrArray::Swap(int first, int second)
{
    if (m_nCount > 0)
        std::swap(m_pData[ClampIndex(first)], m_pData[ClampIndex(second)]);
}

int CPtrArray::Find(void* value) const
{
    if (int index = 0; m_bSorted && BinarySearch(value, index))
        return index;

    // InsertAt and SetAt may have put the value where a search by order does not look.
    for (int index = 0; index < m_nCount; ++index) {
        // In sorted mode only the same pointer counts here; otherwise Compare decides.
        if (m_bSorted ? m_pData[index] == value : Compare(m_pData[index], value) == 0)
            return index;
    }
    return -1;
}

bool CPtrArray::BinarySearch(void* key, int& index) const
{
    if (!m_bSorted)
        RaiseError(kErrorSortedMode);

    int low = 0;
    int high = m_nCount - 1;
    while (low <= high) {
        const int middle = std::midpoint(low, high);
        const int order = Compare(m_pData[middle], key);
        if (order == 0) {
            index = middle;
            return true;
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // The place that keeps the order: for 25 in 10, 20, 30 the search ends with low at 2.
    index = low;
    return false;
}

void CPtrArray::SetSorted(bool sorted)
{
    const bool wasSorted = std::exchange(m_bSorted, sorted);
    // Only switching the mode on sorts; setting it again does not.
    if (sorted && !wasSorted)
        Sort();
}

void CPtrArray::Sort()
{
    QuickSort(0, m_nCount - 1);
}

// The scans are bounded because a Compare that is no order, like the default, would not stop them.
void CPtrArray::QuickSort(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_nCount - 1);
    while (first < last) {
        // Held by value, since the swaps may move the pivot to another slot.
        void* const pivot = m_pData[std::midpoint(first, last)];
        int left = first;
        int right = last;
        while (left <= right) {
            while (left < last && Compare(m_pData[left], pivot) < 0)
                ++left;
            while (right > first && Compare(m_pData[right], pivot) > 0)
                --right;
            // Moving both ends even for equal elements makes every round advance.
            if (left <= right)
                Swap(left++, right--);
        }
        // Recurses into the left part and loops on for the right. For 3, 1, 2 the pivot 1 gives 1,
        // 3, 2, and the next round sorts the last two.
        QuickSort(first, right);
        first = left;
    }
}

void CPtrArray::Lock()
{
    // Threads that lock for the first time together still share one section.
    std::call_once(m_lockCreated, [this] { m_pLock = std::make_unique<CCritSec>(); });
    m_pLock->Lock();
}

void CPtrArray::Unlock()
{
    if (m_pLock)
        m_pLock->Unlock();
}

// Needs a non-empty array: with a count of 0 the upper bound would be -1, which std::clamp does
// not allow.
int CPtrArray::ClampIndex(int index) const
{
    return std::clamp(index, 0, m_nCount - 1);
}
