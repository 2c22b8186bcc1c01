// The files that take a damaged registry file's place: what a salvage gave, written afresh beside
// it or in a folder of this process's own, and the damaged one set aside under a name of its own.
#pragma once

#include "platform/registry/failure.h"

#include <filesystem>
#include <optional>

namespace platform {

struct Salvage;

std::filesystem::path JournalOf(std::filesystem::path file);

// Where the user's links lead, as the file that SQLite opens and names its journal after.
std::filesystem::path RealFile(const std::filesystem::path& file);

// Its permissions, or the owner's alone where they cannot be known.
std::filesystem::perms ModeOf(const std::filesystem::path& file);

// In a folder made for this process alone, so that nothing else can be put in the place of the file
// or of its journal, and nobody else can read them.
std::optional<std::filesystem::path> TemporaryFile();
void RemoveTemporary(const std::filesystem::path& file);

// Owner-only while it is written, whatever mode the file that it replaces has, since that may
// forbid writing, and with that mode once it is complete. The name is free, and a link put in its
// place is not followed, here or when the file is opened as a database. Gives what failed, where
// something did; the file is then removed.
std::optional<StoreError> WriteFresh(const std::filesystem::path& file, const Salvage& salvage,
                                     std::filesystem::perms mode);
void RemoveWithJournal(const std::filesystem::path& file);

// Gives where the damaged file went. A hard link keeps it in place until the fresh one replaces it
// at once; without one, a failure puts everything back as it was.
std::optional<std::filesystem::path> PutInPlace(const std::filesystem::path& damaged,
                                                const std::filesystem::path& fresh);

} // namespace platform
