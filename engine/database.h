// Reads the game database in the program's resources.
#pragma once

#include "platform/types.h"

#include <optional>
#include <span>
#include <vector>

// The bytes stay the system's. A missing resource has none.
std::span<const BYTE> LoadResourceData(UINT number, const WCHAR* typeName);

// Gives nothing for an index outside the catalogue or a damaged database.
std::optional<std::vector<BYTE>> LoadSolRecord(int index);
