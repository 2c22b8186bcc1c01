// A chained hash set of handles. Its nodes come from blocks, which are kept until it is empty.
#pragma once

#include "platform/types.h"

#include <memory>
#include <vector>

template <class Key, class KeyArg>
class CeSet {
public:
    struct Node {
        Node* next = nullptr;
        UINT bucket = 0;
        Key key{};
    };

    // Null when the walk is over.
    using Position = const Node*;

    explicit CeSet(int blockSize) : m_blockSize(blockSize) {}

    void Add(KeyArg key)
    {
        UINT bucket = 0;
        if (Lookup(key, bucket))
            return;
        m_buckets.resize(kBucketCount);
        Node* node = TakeFreeNode();
        *node = {m_buckets[bucket], bucket, key};
        m_buckets[bucket] = node;
        ++m_count;
    }

    BOOL Remove(KeyArg key)
    {
        UINT bucket = 0;
        Node* node = Lookup(key, bucket);
        if (!node)
            return FALSE;

        Node** link = &m_buckets[bucket];
        while (*link != node)
            link = &(*link)->next;
        *link = node->next;
        PutFreeNode(node);
        if (--m_count == 0)
            RemoveAll();
        return TRUE;
    }

    void RemoveAll() { *this = CeSet(m_blockSize); }

    // Gives the key's bucket even when the key is absent.
    Node* Lookup(KeyArg key, UINT& bucket) const
    {
        bucket = (reinterpret_cast<UINT_PTR>(key) >> kHashShift) % kBucketCount;
        Node* node = m_buckets.empty() ? nullptr : m_buckets[bucket];
        while (node && node->key != key)
            node = node->next;
        return node;
    }

    // The walk goes bucket by bucket, and within one from the newest key.
    Position GetFirstPosition() const { return FirstNodeFrom(0); }

    void GetNext(Position& position, Key& key) const
    {
        key = position->key;
        position = position->next ? position->next : FirstNodeFrom(position->bucket + 1);
    }

private:
    static constexpr UINT kBucketCount = 17;
    static constexpr int kHashShift = 4;

    Position FirstNodeFrom(UINT bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket) {
            if (m_buckets[bucket])
                return m_buckets[bucket];
        }
        return nullptr;
    }

    Node* TakeFreeNode()
    {
        if (!m_freeNodes) {
            const auto& block = m_blocks.emplace_back(std::make_unique<Node[]>(m_blockSize));
            for (int i = m_blockSize - 1; i >= 0; --i)
                PutFreeNode(&block[i]);
        }
        Node* node = m_freeNodes;
        m_freeNodes = node->next;
        return node;
    }

    void PutFreeNode(Node* node)
    {
        node->next = m_freeNodes;
        m_freeNodes = node;
    }

    std::vector<Node*> m_buckets;
    int m_count = 0;
    Node* m_freeNodes = nullptr;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    int m_blockSize;
};
