// The table that says from which pile to which the user may move cards.
#pragma once

#include "engine/record_format.h"

#include <vector>

using PermissionTable = std::vector<SolMovePermission>;

bool MoveIsPermitted(const PermissionTable& table, SolMovePermission move);

// Each tells whether it changed the table.
bool AllowMove(PermissionTable& table, SolMovePermission move);
bool DenyMove(PermissionTable& table, SolMovePermission move, WORD numPiles);
