/*
 * Decides which moves the table permits and edits it as rules change. An entry can stand for many
 * moves through kAnyPile, so allowing a move adds an entry only if none covers it yet, while
 * denying one has to replace the wide entries with narrower ones.
 */
#include "engine/permissions.h"

#include <algorithm>

namespace {

// A kAnyPile in the move is itself covered only by a kAnyPile in the entry.
bool Covers(SolMovePermission entry, SolMovePermission move)
{
    return (entry.fromPile == kAnyPile || entry.fromPile == move.fromPile) &&
           (entry.toPile == kAnyPile || entry.toPile == move.toPile);
}

// Narrower entries that permit what `entry` does, but for the denied move, which it covers.
void AppendRemainder(PermissionTable& table, SolMovePermission entry, SolMovePermission denied,
                     WORD numPiles)
{
    const auto appendSources = [&](WORD target) {
        for (WORD pile = 0; pile < numPiles; ++pile) {
            if (pile != denied.fromPile && pile != target)
                table.push_back({pile, target});
        }
    };
    const auto appendTargets = [&](WORD source) {
        for (WORD pile = 0; pile < numPiles; ++pile) {
            if (pile != denied.toPile && pile != source)
                table.push_back({source, pile});
        }
    };
    // With 4 piles, denying 0 to 2 turns "any to any" into 1, 2 and 3 to any, and then 0 to 1 and
    // 0 to 3.
    if (entry.fromPile == kAnyPile && denied.fromPile != kAnyPile)
        appendSources(entry.toPile);
    if (entry.toPile == kAnyPile && denied.toPile != kAnyPile)
        appendTargets(denied.fromPile);
}

} // namespace

bool MoveIsPermitted(const PermissionTable& table, SolMovePermission move)
{
    return std::ranges::any_of(table, [&](SolMovePermission entry) { return Covers(entry, move); });
}

bool AllowMove(PermissionTable& table, SolMovePermission move)
{
    if (MoveIsPermitted(table, move))
        return false;
    table.push_back(move);
    return true;
}

bool DenyMove(PermissionTable& table, SolMovePermission move, WORD numPiles)
{
    if (move.fromPile == move.toPile || numPiles < 2)
        return false;

    // Collected apart, since adding to the table while looping over it could invalidate the loop.
    PermissionTable remainder;
    for (const SolMovePermission entry : table) {
        if (Covers(entry, move))
            AppendRemainder(remainder, entry, move, numPiles);
    }
    // Entries narrower than the denial go as well: denying any to 2 also removes 0 to 2.
    const auto removed = std::erase_if(
        table, [&](SolMovePermission entry) { return Covers(entry, move) || Covers(move, entry); });
    table.insert(table.end(), remainder.begin(), remainder.end());
    return removed > 0;
}
