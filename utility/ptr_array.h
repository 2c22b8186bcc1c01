// A growable array of pointers, which it does not own, optionally kept sorted. An index that is out
// of range is moved into it.
#pragma once

#include "utility/crit_sec.h"

#include <memory>
#include <mutex>

class CPtrArray {
public:
    // What a broken contract raises.
    static constexpr int kErrorSortedMode = -2;
    static constexpr int kErrorCapacity = -20;
    static constexpr int kErrorSize = -21;

    static constexpr int kMaxSize = 0x0FFFFFFE;

    CPtrArray() = default;
    CPtrArray(const CPtrArray&) = delete;
    CPtrArray& operator=(const CPtrArray&) = delete;

    virtual void Grow();
    // Only tells equal from unequal. An array that is to be sorted overrides it with an order.
    virtual int Compare(void* left, void* right) const;
    virtual ~CPtrArray();
    virtual int Add(void* value);
    virtual void RemoveAll();
    virtual void RemoveAt(int index);

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    void SetSize(int count);
    void SetCapacity(int capacity);

    // Null when the array is empty.
    void* GetAt(int index) const;
    void SetAt(int index, void* value);
    void InsertAt(int index, void* value);
    void Swap(int first, int second);

    int Find(void* value) const;
    // `index` receives the place of an equal element or, without one, where the key belongs.
    bool BinarySearch(void* key, int& index) const;

    bool IsSorted() const { return m_bSorted; }
    void SetSorted(bool sorted);
    bool GetAllowDuplicates() const { return m_bAllowDuplicates; }
    void SetAllowDuplicates(bool allow) { m_bAllowDuplicates = allow; }
    void Sort();
    void QuickSort(int first, int last);

    // For callers that share the array between threads; no member takes the lock by itself.
    void Lock();
    void Unlock();

protected:
    void** m_pData = nullptr;
    int m_nCount = 0;
    int m_nCapacity = 0;
    bool m_bSorted = false;
    bool m_bAllowDuplicates = false;

private:
    int ClampIndex(int index) const;

    std::unique_ptr<CCritSec> m_pLock;
    std::once_flag m_lockCreated;
};
