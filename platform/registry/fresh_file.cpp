/*
 * Builds a new database from what a salvage recovered and exchanges it for the damaged file.
 * WriteFresh makes the file, fills it in one transaction and sets its final mode last; PutInPlace
 * gives the damaged file an unused name and renames the fresh one into its place. A journal
 * belongs to a database by its name alone, so the two are moved and removed together.
 */
#include "platform/registry/fresh_file.h"

#include "platform/kernel/descriptor.h"
#include "platform/registry/database.h"
#include "platform/registry/salvage.h"
#include "platform/registry/store_schema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path UnusedNameBeside(const fs::path& file)
{
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path name = file.string() + ".damaged-" + std::to_string(number);
        // A leftover journal makes a name unusable too, since SQLite would pair it with the file
        // set aside there. A check that fails counts as unused, so the search ends.
        if (!fs::exists(name, ignored) && !fs::exists(JournalOf(name), ignored))
            return name;
    }
}

void WriteSalvage(Database& database, const Salvage& salvage)
{
    SetUp(database);
    // One transaction spares a commit for each row, and an exception before COMMIT leaves it to be
    // rolled back as the database closes.
    database.Execute("BEGIN IMMEDIATE");
    // Each statement is made once, since a salvage can hold many thousands of values.
    Statement addKey = database.Query(kAddKey);
    for (const SalvagedKey& key : salvage.keys)
        addKey.ExecuteWith({key.path, key.keyClass});
    Statement setValue = database.Query(kSetValue);
    for (const auto& [path, named] : salvage.values)
        setValue.ExecuteWith({path, named.name, named.value.type, named.value.data});
    database.Execute("COMMIT");
}

} // namespace

fs::path JournalOf(fs::path file)
{
    return file += "-journal";
}

fs::path RealFile(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error)))
        return file;
    fs::path real = fs::canonical(file, error);
    return error ? file : real;
}

fs::perms ModeOf(const fs::path& file)
{
    std::error_code error;
    const fs::perms mode = fs::status(file, error).permissions();
    return error ? fs::perms::owner_read | fs::perms::owner_write : mode & fs::perms::all;
}

std::optional<fs::path> TemporaryFile()
{
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "solitaires-registry-XXXXXX").string();
    // mkdtemp writes the final name into the string and makes the folder with mode 0700; the file
    // itself is not made yet.
    if (error || !mkdtemp(folder.data()))
        return std::nullopt;
    return fs::path(folder) / "registry.db";
}

void RemoveTemporary(const fs::path& file)
{
    std::error_code ignored;
    RemoveWithJournal(file);
    fs::remove(file.parent_path(), ignored);
}

std::optional<StoreError> WriteFresh(const fs::path& file, const Salvage& salvage, fs::perms mode)
{
    // O_EXCL fails on a taken name, even a dangling link. The descriptor stays open past the
    // database, because closing it earlier would drop the POSIX locks that this process holds on
    // the file, and fchmod needs it.
    const Descriptor made(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               S_IRUSR | S_IWUSR));
    if (!made)
        return Classify({.call = Call::Open, .file = file.string(), .error = errno});
    try {
        Database database(file, Database::Access::Fresh);
        WriteSalvage(database, salvage);
    } catch (const StoreError& error) {
        RemoveWithJournal(file);
        return error;
    }
    // Where the file system keeps no modes, the file has what it can have.
    fchmod(made.Get(), static_cast<mode_t>(mode));
    return std::nullopt;
}

void RemoveWithJournal(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(JournalOf(file), ignored);
}

std::optional<fs::path> PutInPlace(const fs::path& damaged, const fs::path& fresh)
{
    const fs::path aside = UnusedNameBeside(damaged);
    std::error_code error;
    fs::create_hard_link(damaged, aside, error);
    const bool linked = !error;
    if (!linked)
        fs::rename(damaged, aside, error);
    if (error)
        return std::nullopt;

    // A journal left beside the fresh file would be played back into it.
    std::error_code ignored;
    // For example, registry.db-journal becomes registry.db.damaged-1-journal, so that SQLite can
    // still find it for the damaged file.
    fs::rename(JournalOf(damaged), JournalOf(aside), error); // there seldom is one
    const bool movedJournal = !error;
    fs::remove(JournalOf(damaged), ignored);

    fs::rename(fresh, damaged, error);
    if (!error)
        return aside;
    // With a link the damaged file never left its place, so only the second name goes; otherwise
    // it is moved back. The fresh file stays where it was.
    if (linked)
        fs::remove(aside, ignored);
    else
        fs::rename(aside, damaged, ignored);
    if (movedJournal)
        fs::rename(JournalOf(aside), JournalOf(damaged), ignored);
    return std::nullopt;
}

} // namespace platform
