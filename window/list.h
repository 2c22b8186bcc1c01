// A doubly linked list of pointers or handles. Positions run from 1 and indexes from a lower bound.
// A cursor stays on the node last reached, so that a walk by neighbouring indexes costs one step.
#pragma once

#include "platform/bstr.h"
#include "platform/kernel.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>

// How an element that leaves a list is released.
enum class CeOwnership { None, Delete, Free, LocalFree, Release, SysFreeString, Ignore };

// A run of a list's positions, both ends included.
struct CeRange {
    DWORD tag;
    int first;
    int last;
};

template <class T>
class CeList {
public:
    using Node = typename std::list<T>::iterator;
    using CompareFunction = int (*)(const T& a, const T& b, DWORD context);

    // The results of the operations that can meet a bad index or an empty list.
    static constexpr int kDone = 0;
    static constexpr int kNoSuchItem = 1;

    CeList(int lowerBound, CeOwnership ownership, CompareFunction compare = nullptr)
    {
        Init(T{}, true);
        SetOwnership(ownership);
        SetLowerBound(lowerBound);
        SetCompare(compare);
    }

    CeList(const CeList&) = delete;
    CeList& operator=(const CeList&) = delete;
    ~CeList() { RemoveAll(); }

    // Forgets the elements without releasing them; in full, also every setting.
    void Init(T nullItem, bool full)
    {
        m_nodes.clear();
        MoveCursor(m_nodes.end(), 0);
        m_pRanges.reset();
        if (!full)
            return;
        m_nLowerBound = 0;
        m_dwContext = 0;
        m_nullItem = nullItem;
        m_pfnCopy = Assign;
        m_pfnDestroy = nullptr;
        m_pfnCompare = CompareValues;
        m_pfnBytes = TransferBytes;
    }

    int GetCount() const { return static_cast<int>(m_nodes.size()); }
    bool IsEmpty() const { return m_nodes.empty(); }
    int GetLowerBound() const { return m_nLowerBound; }
    void SetLowerBound(int lowerBound) { m_nLowerBound = lowerBound; }
    DWORD GetContext() const { return m_dwContext; }
    void SetContext(DWORD context) { m_dwContext = context; }
    void SetOwnership(CeOwnership ownership) { m_pfnDestroy = DestroyerFor(ownership); }
    void SetCompare(CompareFunction compare) { m_pfnCompare = compare ? compare : CompareValues; }

    // The ranges, in ascending order from index 0, follow removals. An empty range is dropped, and
    // with the last one their list.
    void AttachRanges(std::unique_ptr<CeList<CeRange*>> ranges) { m_pRanges = std::move(ranges); }
    CeList<CeRange*>* GetRanges() const { return m_pRanges.get(); }

    int IndexToPos(int index) const { return index - m_nLowerBound + 1; }
    int PosToIndex(int position) const { return position + m_nLowerBound - 1; }
    int GetLastIndex() const { return PosToIndex(GetCount()); }

    // Walks from the nearest of head, tail and cursor.
    Node FindNode(int position, int& error)
    {
        error = position >= 1 && position <= GetCount() ? kDone : kNoSuchItem;
        if (error)
            return m_nodes.end();

        const int fromCursor = position - m_nCursorPos;
        if (position < -fromCursor)
            return std::ranges::next(m_nodes.begin(), position - 1);
        if (GetCount() - position < fromCursor)
            return std::ranges::prev(m_nodes.end(), GetCount() - position + 1);
        return std::ranges::next(m_pCursor, fromCursor);
    }

    int SetCursor(int index)
    {
        int error = kDone;
        const Node node = FindNode(IndexToPos(index), error);
        if (!error)
            MoveCursor(node, IndexToPos(index));
        return error;
    }

    // Both give the null item when there is no such element.
    T& GetAt(int index) { return SetCursor(index) == kDone ? *m_pCursor : m_nullItem; }
    T& GetCurrent() { return IsEmpty() ? m_nullItem : *m_pCursor; }

    // These leave the cursor on the new element. An index beyond an end stands for that end.
    int AddHead(const T& item) { return NewNode(m_nodes.begin(), 1, item); }
    int AddTail(const T& item) { return NewNode(m_nodes.end(), GetCount() + 1, item); }
    int InsertAfterCurrent(const T& item) { return InsertAt(PosToIndex(m_nCursorPos) + 1, item); }

    int InsertAt(int index, const T& item)
    {
        if (IndexToPos(index) <= 1)
            return AddHead(item);
        return SetCursor(index) == kDone ? NewNode(m_pCursor, m_nCursorPos, item) : AddTail(item);
    }

    // These leave the cursor on the element that followed, or on the new tail.
    int RemoveHead() { return RemoveAt(PosToIndex(1)); }
    int RemoveTail() { return RemoveAt(GetLastIndex()); }
    int RemoveCurrent() { return RemoveAt(PosToIndex(m_nCursorPos)); }

    int RemoveAt(int index)
    {
        if (SetCursor(index) != kDone)
            return kNoSuchItem;

        m_pCursor = FreeNode(m_pCursor, m_nCursorPos);
        if (IsEmpty())
            Init(m_nullItem, false);
        else if (m_pCursor == m_nodes.end())
            MoveCursor(std::prev(m_pCursor), GetCount());
        PruneRanges();
        return kDone;
    }

    int RemoveAll()
    {
        while (!IsEmpty())
            FreeNode(m_nodes.begin(), 1);
        Init(m_nullItem, false);
        return kDone;
    }

    // Walking these does not move the cursor.
    auto begin() const { return m_nodes.begin(); }
    auto end() const { return m_nodes.end(); }

protected:
    using DestroyFunction = void (*)(T* item, DWORD context);

    void (*m_pfnCopy)(T* to, const T* from, DWORD context) = nullptr;
    DestroyFunction m_pfnDestroy = nullptr;
    CompareFunction m_pfnCompare = nullptr;
    void (*m_pfnBytes)(T* item, int* size, void** data, BOOL save) = nullptr;

private:
    static void Assign(T* to, const T* from, DWORD) { *to = *from; }

    static int CompareValues(const T& a, const T& b, DWORD)
    {
        return std::greater<T>()(a, b) - std::less<T>()(a, b);
    }

    static void TransferBytes(T* item, int* size, void** data, BOOL save)
    {
        if (save) {
            *data = item;
            *size = sizeof(T);
        } else {
            std::memcpy(item, *data, *size);
        }
    }

    // None for a kind that does not suit the type of the elements.
    static DestroyFunction DestroyerFor(CeOwnership ownership)
    {
        if constexpr (requires(T item) { sizeof *item; }) {
            if (ownership == CeOwnership::Delete)
                return [](T* item, DWORD) { delete *item; };
        }
        if constexpr (std::is_convertible_v<T, void*>) {
            if (ownership == CeOwnership::Free)
                return [](T* item, DWORD) { std::free(*item); };
            if (ownership == CeOwnership::LocalFree)
                return [](T* item, DWORD) { LocalFree(*item); };
        }
        if constexpr (requires(T item) { item->Release(); }) {
            if (ownership == CeOwnership::Release)
                return [](T* item, DWORD) { (*item)->Release(); };
        }
        if constexpr (std::is_same_v<T, BSTR>) {
            if (ownership == CeOwnership::SysFreeString)
                return [](T* item, DWORD) { SysFreeString(*item); };
        }
        return nullptr;
    }

    void MoveCursor(Node node, int position)
    {
        m_pCursor = node;
        m_nCursorPos = position;
    }

    int NewNode(Node before, int position, const T& item)
    {
        MoveCursor(m_nodes.emplace(before), position);
        m_pfnCopy(&*m_pCursor, &item, m_dwContext);
        return kDone;
    }

    // Releases the element too, and gives the node that followed.
    Node FreeNode(Node node, int position)
    {
        if (m_pfnDestroy && *node)
            m_pfnDestroy(&*node, m_dwContext);
        if (m_pRanges)
            TakeOutOfRanges(position);
        return m_nodes.erase(node);
    }

    void TakeOutOfRanges(int position)
    {
        for (CeRange* range : *m_pRanges) {
            if (range->last < position)
                continue;
            if (range->first > position)
                --range->first;
            if (--range->last < range->first)
                m_pRanges->SetContext(TRUE);
        }
    }

    // The context of a range list tells that it has empty ranges.
    void PruneRanges()
    {
        if (!m_pRanges || !m_pRanges->GetContext())
            return;
        for (int index = m_pRanges->GetLastIndex(); index >= 0; --index) {
            if (const CeRange* range = m_pRanges->GetAt(index); range->last < range->first)
                m_pRanges->RemoveAt(index);
        }
        m_pRanges->SetContext(FALSE);
        if (m_pRanges->IsEmpty())
            m_pRanges.reset();
    }

    std::list<T> m_nodes;
    Node m_pCursor;
    int m_nLowerBound = 0;
    int m_nCursorPos = 0;
    DWORD m_dwContext = 0;
    T m_nullItem{};
    std::unique_ptr<CeList<CeRange*>> m_pRanges;
};
