/*
 * Stateless comparisons settle which copy of a value stays and whether the rows found on leaves
 * are added.
 */
#include "platform/registry/salvage_rule.h"

#include <algorithm>

namespace platform {

bool Supersedes(const CopyOfRow& read, const CopyOfRow& kept)
{
    const bool readBySql = read.reach == Reach::Sql;
    if (readBySql != (kept.reach == Reach::Sql))
        return readBySql;
    // Row 9 on a lone leaf beats row 5 on a named one; a full tie leaves the kept copy.
    if (read.rowId != kept.rowId)
        return read.rowId > kept.rowId;
    return read.reach < kept.reach;
}

bool ReachedEveryRow(const SqlReach& reach, std::span<const PageRow> leafRows)
{
    const bool namedLeavesWalked = std::ranges::all_of(leafRows, [&](const PageRow& row) {
        return !row.onNamedLeaf || reach.walked.contains(row.rowId);
    });
    // Two empty sets are equal too, so an empty walk must not count as agreement.
    return reach.walkedToTheEnd && reach.indexedToTheEnd && !reach.walked.empty() &&
           reach.indexed == reach.walked && namedLeavesWalked;
}

} // namespace platform
