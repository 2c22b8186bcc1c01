// What a salvage keeps of the copies of a row that its ways reached: which copy of a value wins,
// and when the rows that only the leaves hold are kept at all.
#pragma once

#include "platform/registry/page_scan.h"

#include <cstdint>
#include <set>
#include <span>

namespace platform {

using RowId = std::int64_t;

// How a copy of a row was reached, the surest first. Of copies found on the pages, one on a leaf
// that an inner page names is likely in the tree, and one on a leaf that none names may be one that
// the tree no longer holds.
enum class Reach { Sql, NamedLeaf, LoneLeaf };

struct CopyOfRow {
    RowId rowId;
    Reach reach;
};

// Of two copies of one value, which only damage can leave, the one that SQLite reads is in the
// tree, and the later written is newer.
bool Supersedes(const CopyOfRow& read, const CopyOfRow& kept);

// The rows that the ways through SQL reached, and whether each read to its end.
struct SqlReach {
    std::set<RowId> walked;  // by going through the table
    std::set<RowId> indexed; // by the index, both ways
    std::set<RowId> read;    // by any way
    bool walkedToTheEnd = false;
    bool indexedToTheEnd = false; // both ways
};

// Whether SQL reached every row that the table holds, so that a row that only the leaves hold is
// one that the table no longer does, such as one on a freed leaf of a free list that was lost. A
// row that neither going through the table nor the index reached can only lie where going through
// the table passed over, and nowhere at all when it passed over nothing and the whole index holds
// every row found. Two trees that read to their ends and agree, but on nothing, or without rows
// that a leaf of theirs holds, have been cut alike, and the leaves tell what was cut away.
bool ReachedEveryRow(const SqlReach& reach, std::span<const PageRow> leafRows);

} // namespace platform
