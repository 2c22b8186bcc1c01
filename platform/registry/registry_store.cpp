#include "platform/registry/registry_store.h"

#include "platform/kernel/descriptor.h"
#include "platform/kernel/report.h"
#include "platform/registry/salvage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSetUp[] = {
    "PRAGMA foreign_keys = ON",
    "BEGIN",
    R"(CREATE TABLE IF NOT EXISTS keys (
           path TEXT PRIMARY KEY,
           class TEXT NOT NULL
       ) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS key_values (
           path TEXT NOT NULL REFERENCES keys ON DELETE CASCADE,
           name TEXT NOT NULL,
           type INTEGER NOT NULL,
           data BLOB NOT NULL,
           PRIMARY KEY (path, name)
       ))",
    "COMMIT",
};

constexpr const char* kAddKey = "INSERT OR IGNORE INTO keys VALUES (?, ?)";
constexpr const char* kSetValue = "INSERT OR REPLACE INTO key_values VALUES (?, ?, ?, ?)";

void SetUp(Database& database)
{
    for (const char* sql : kSetUp)
        database.Execute(sql);
}

fs::path JournalOf(fs::path file)
{
    return file += "-journal";
}

fs::path UnusedNameBeside(const fs::path& file)
{
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path name = file.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(name, ignored) && !fs::exists(JournalOf(name), ignored))
            return name;
    }
}

void RemoveWithJournal(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(JournalOf(file), ignored);
}

void RemoveTemporary(const fs::path& file)
{
    std::error_code ignored;
    RemoveWithJournal(file);
    fs::remove(file.parent_path(), ignored);
}

bool MeansNoWriting(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

bool Exists(const fs::path& file)
{
    std::error_code unknown;
    return fs::symlink_status(file, unknown).type() != fs::file_type::not_found;
}

bool MeansFullDisk(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// In a folder made for this process alone, so that nothing else can be put in the place of the file
// or of its journal, and nobody else can read them.
std::optional<fs::path> TemporaryFile()
{
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "solitaires-registry-XXXXXX").string();
    if (error || !mkdtemp(folder.data()))
        return std::nullopt;
    return fs::path(folder) / "registry.db";
}

// Its permissions, or the owner's alone where they cannot be known.
fs::perms ModeOf(const fs::path& file)
{
    std::error_code error;
    const fs::perms mode = fs::status(file, error).permissions();
    return error ? fs::perms::owner_read | fs::perms::owner_write : mode & fs::perms::all;
}

// Where the user's links lead, as the file that SQLite opens and names its journal after.
fs::path RealFile(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error)))
        return file;
    fs::path real = fs::canonical(file, error);
    return error ? file : real;
}

// Why the file is not to be handed to SQLite, which would wait for ever for a FIFO's writer, and
// take a folder or a file that cannot be read for a folder that cannot be written. Where nothing
// is there, a file is made, through a dangling link too. A failure that need not come again is
// thrown, as SQLite's own open would give it.
std::optional<std::string> WhyNotAFile(const fs::path& file)
{
    const Descriptor opened(OpenWithoutBlocking(file.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (opened && fstat(opened.Get(), &status) == 0) {
        if (S_ISREG(status.st_mode))
            return std::nullopt;
        return file.string() + " is not a regular file";
    }
    const int error = errno;
    if (!opened && (error == ENOENT || error == ENOTDIR))
        return std::nullopt;
    if (IsPassingFailure(error))
        throw DatabaseError::FailedOpen(file.string(), error);
    return "cannot read " + file.string() + " (" + std::strerror(error) + ")";
}

// The call that the system failed, on the file or its journal, as "cannot" or "failed" takes it.
// Where the system's failure is not known, it is taken to be a write of the file.
std::string FailedCallOn(const DatabaseError& error, const fs::path& file, bool asGerund = false)
{
    const auto& failed = error.Failed();
    const bool known = error.MeansFailedWrite() && failed && !failed->file.empty();
    const std::string place = known ? failed->file : file.string();
    if (known && failed->call == FailedCall::Call::Delete)
        return (asGerund ? "deleting " : "delete ") + place;
    if (known && failed->call == FailedCall::Call::Open)
        return (asGerund ? "opening " : "open ") + place;
    return (asGerund ? "writing to " : "write to ") + place;
}

// The stored spelling of the key, where it exists. Keys are mostly asked for as they were written,
// and files of old hold them folded, so those two are looked up before all keys are gone through.
std::optional<std::string> StoredPath(Database& database, std::string_view path)
{
    const std::string folded = Folded(path);
    Statement exact = database.Query("SELECT path FROM keys WHERE path IN (?, ?)", {path, folded});
    if (exact.NextRow())
        return exact.Text(0);
    Statement row = database.Query("SELECT path FROM keys WHERE folded(path) = ?", {folded});
    return row.NextRow() ? std::optional(row.Text(0)) : std::nullopt;
}

// A new key is spelt as written below the stored spelling of its parent.
std::string AddKeys(Database& database, std::string_view path, std::string_view keyClass)
{
    std::string stored;
    std::size_t parentLength = 0;
    for (const std::string_view key : KeysDownTo(path)) {
        const std::string_view part = key.substr(parentLength);
        parentLength = key.size();
        if (auto existing = StoredPath(database, stored + std::string(part))) {
            stored = std::move(*existing);
        } else {
            stored += part;
            database.Execute(kAddKey, {stored, keyClass});
        }
    }
    return stored;
}

} // namespace

std::vector<std::string_view> KeysDownTo(std::string_view path)
{
    std::vector<std::string_view> keys;
    for (std::size_t length = 1; length <= path.size(); ++length) {
        if (path[length - 1] == kKeySeparator)
            keys.push_back(path.substr(0, length));
    }
    return keys;
}

template <class Operation>
auto RegistryStore::Run(Operation operation, Intent intent)
{
    try {
        return Attempt(operation);
    } catch (const DatabaseError& error) {
        if (!CanTryAgainAfter(error, intent))
            throw;
    }
    return Attempt(operation);
}

// A failure closes the file, which rolls back what was begun and lets the next call start anew.
template <class Operation>
auto RegistryStore::Attempt(Operation operation)
{
    try {
        if (!m_database)
            Open();
        return operation(*m_database);
    } catch (...) {
        m_database.reset();
        throw;
    }
}

bool RegistryStore::HasKey(const std::string& path)
{
    return Run([&](Database& database) { return StoredPath(database, path).has_value(); });
}

// As with keys, the spellings as written and folded are looked up before all names are gone
// through.
std::optional<RegistryValue> RegistryStore::Read(const std::string& path, const std::string& name)
{
    return Run([&](Database& database) -> std::optional<RegistryValue> {
        const std::string foldedName = Folded(name);
        Statement exact = database.Query(
            "SELECT type, data FROM key_values WHERE path IN (?, ?) AND name IN (?, ?)",
            {path, Folded(path), name, foldedName});
        if (exact.NextRow())
            return RegistryValue{exact.Number(0), exact.Bytes(1)};

        const auto key = StoredPath(database, path);
        if (!key)
            return std::nullopt;
        Statement row =
            database.Query("SELECT type, data FROM key_values WHERE path = ? AND folded(name) = ?",
                           {*key, foldedName});
        if (!row.NextRow())
            return std::nullopt;
        return RegistryValue{row.Number(0), row.Bytes(1)};
    });
}

// Nothing is written to a file that is only read. A failure of the system may not come again, so a
// write that it failed is tried once more; one that another held off has waited already.
template <class Operation>
void RegistryStore::Change(Operation operation)
{
    if (m_state == State::OnlyReading)
        throw DatabaseError::ReadOnly();
    const auto sayLost = [&](const DatabaseError& error) {
        SayOnce(m_saidAWriteIsLost, "cannot " + FailedCallOn(error, m_file) + " (" + error.what() +
                                        "); what was being stored is lost, and the file keeps "
                                        "what it held before");
    };
    std::string firstFailure;
    try {
        return Run(operation, Intent::Write);
    } catch (const DatabaseError& error) {
        if (error.MeansBusy())
            sayLost(error);
        if (!error.MeansFailedWrite())
            throw;
        firstFailure = FailedCallOn(error, m_file, true) + " failed (" + error.what() + ")";
    }
    try {
        Run(operation, Intent::Write);
    } catch (const DatabaseError& error) {
        if (error.MeansFailedWrite() || error.MeansBusy())
            sayLost(error);
        throw;
    }
    SayOnce(m_saidAWriteWasTriedAgain, firstFailure + " and succeeded when tried again");
}

void RegistryStore::Write(const std::string& path, const std::string& keyClass,
                          const RegistryValues& values)
{
    Change([&](Database& database) {
        database.Execute("BEGIN IMMEDIATE");
        const std::string stored = AddKeys(database, path, keyClass);
        // In place, since a row that was replaced would take a new number, and a long-lived file
        // would have its rows numbered far beyond their count.
        for (const auto& [folded, named] : values) {
            database.Execute(
                "INSERT INTO key_values VALUES (?1, coalesce((SELECT name FROM key_values "
                "WHERE path = ?1 AND folded(name) = ?2), ?3), ?4, ?5) ON CONFLICT (path, name) "
                "DO UPDATE SET type = excluded.type, data = excluded.data",
                {stored, folded, named.name, named.value.type, named.value.data});
        }
        database.Execute("COMMIT");
    });
}

void RegistryStore::DeleteTree(const std::string& path)
{
    Change([&](Database& database) {
        const std::string folded = Folded(path);
        database.Execute("DELETE FROM keys WHERE instr(folded(path), ?) = 1", {folded});
    });
}

// A read that failed once may not fail again, and the check of the whole file may have read much
// that the operation does not need. A read that another held off, or that the system failed in
// any call, such as the play-back of a journal, leaves the caller with nothing, which it may write
// back in place of what is stored.
bool RegistryStore::CanTryAgainAfter(const DatabaseError& error, Intent intent)
{
    if (m_state == State::Unused)
        return false;
    if (error.MeansNotAFile()) {
        m_state = State::Unused;
        SayOnceThatNothingIsKept(error.Failed()->file + " is not a regular file");
        return false;
    }
    // A file that the system could not make held nothing to read, and may be made later.
    if (intent == Intent::Read && error.MeansFailedOpen() && !error.Failed()->file.empty() &&
        !Exists(error.Failed()->file)) {
        SayOnce(m_saidAWriteIsLost, "cannot make " + error.Failed()->file + " (" + error.what() +
                                        "); nothing is kept until it can be made");
        return false;
    }
    if (error.MeansFailedRead() ||
        (intent == Intent::Read && (error.MeansBusy() || error.MeansFailedWrite())))
        return KeepOnlyReading(error);
    if (error.MeansNoWriting())
        SayOnceThatNothingIsKept(WhyNothingCanBeWritten(error));
    if (!error.MeansDamage())
        return false;
    // A file found damaged again in a session that replaced one is not set aside once more, so
    // that nothing that reads as damage at each call can set aside a file at each call.
    if (m_replaced)
        return KeepOnlyReading(error);
    try {
        return ReplaceDamaged();
    } catch (const DatabaseError& salvageError) {
        return salvageError.MeansFailedRead() && KeepOnlyReading(salvageError);
    }
}

// Reading only, nothing can change the file, not even the roll-back of a journal. Gives whether
// this is the first failure.
bool RegistryStore::KeepOnlyReading(const DatabaseError& failedRead)
{
    if (std::exchange(m_state, State::OnlyReading) == State::OnlyReading)
        return false;
    std::string cause = failedRead.what();
    if (const auto& failed = failedRead.Failed(); failedRead.MeansFailedWrite() && failed &&
                                                  !failed->file.empty() &&
                                                  fs::path(failed->file) != RealFile(m_file))
        cause = FailedCallOn(failedRead, m_file, true) + " failed: " + cause;
    SayOnceThatNothingIsKept("cannot read " + m_file.string() + " (" + cause + ")");
    return true;
}

// Where the system gave the cause, and the folder is not the one that holds the store's place,
// such as where the user's links lead.
std::string RegistryStore::WhyNothingCanBeWritten(const DatabaseError& error) const
{
    const auto& failed = error.Failed();
    if (failed && failed->call == FailedCall::Call::Open && !failed->file.empty()) {
        const fs::path place(failed->file);
        const std::string cause = " (" + std::string(error.what()) + ")";
        std::error_code ignored;
        if (place == JournalOf(RealFile(m_file))) {
            if (fs::exists(fs::symlink_status(place, ignored)))
                return "cannot open " + place.string() + cause;
            return "cannot make the journal of " + m_file.string() + " in " +
                   place.parent_path().string() + cause;
        }
        if (place.parent_path() != m_file.parent_path())
            return "cannot write in " + place.parent_path().string() + cause;
    }
    return "cannot write " + (error.MeansReadOnlyFile() ? "to " + m_home.string()
                                                        : "in " + m_home.parent_path().string());
}

// A session that keeps nothing does not wait for another that holds the file.
void RegistryStore::Open()
{
    if (m_state != State::Unused && m_file == m_home) {
        if (const auto why = WhyNotAFile(m_file)) {
            m_state = State::Unused;
            SayOnceThatNothingIsKept(*why);
        }
    }
    if (m_state == State::Unused)
        throw DatabaseError::CannotOpen();
    if (m_state == State::OnlyReading) {
        m_database.emplace(m_file, Database::Access::ReadOnly);
        m_database->WaitWhileBusy(std::chrono::milliseconds(0));
        return;
    }
    // A folder that cannot be made where it may be later, as on a full disk; SQLite would only
    // see that it is missing.
    std::error_code unmade;
    fs::create_directories(m_file.parent_path(), unmade);
    if (unmade && IsPassingFailure(unmade.value()))
        throw DatabaseError::FailedOpen(m_file.string(), unmade.value());
    m_database.emplace(m_file);
    m_database->CheckIntegrity();
    SetUp(*m_database);
    if (m_database->IsReadOnly())
        SayOnceThatNothingIsKept(WhyNothingCanBeWritten(DatabaseError::ReadOnly()));
}

RegistryStore::~RegistryStore()
{
    m_database.reset();
    if (m_file != m_home)
        RemoveTemporary(m_file);
}

// The fresh file is complete before it takes the damaged one's place, and the damaged one is kept
// beside it under another name. Both are where the user's links lead, which stay as they are.
// Where that folder cannot be written, a fresh file elsewhere serves until the end, and the damaged
// one is left as it is, to be read again the next time.
bool RegistryStore::ReplaceDamaged()
{
    if (m_cannotReplace || m_state != State::Usual)
        return false;
    const fs::path damaged = RealFile(m_file);
    // Where memory ran out, the file may hold more than was read, so it is left as it is, to be
    // read again the next time, and what was read serves meanwhile.
    Salvage salvage;
    try {
        salvage = SalvageFrom(damaged);
    } catch (const std::bad_alloc&) {
        salvage = {.whole = false};
    }
    const std::string kept =
        std::to_string(salvage.values.size()) + (salvage.values.size() == 1 ? " value" : " values");

    const fs::perms mode = ModeOf(damaged);
    const fs::path fresh = damaged.string() + ".new";
    RemoveWithJournal(fresh);
    if (salvage.whole && WriteFresh(fresh, salvage, mode, m_file == m_home)) {
        if (const auto aside = PutInPlace(damaged, fresh)) {
            m_replaced = true;
            ReportLine("the stored settings and games were damaged; a fresh file keeps the " +
                       kept + " that could still be read, and the damaged one was moved to " +
                       aside->string());
            return true;
        }
        RemoveWithJournal(fresh);
    }

    if (const auto temporary = m_file == m_home ? TemporaryFile() : std::nullopt) {
        if (WriteFresh(*temporary, salvage, mode, false)) {
            m_file = *temporary;
            m_replaced = true;
            ReportLine("the stored settings and games in " + m_home.string() + " are damaged" +
                       (salvage.whole ? "" : ", and memory ran out while they were read") +
                       "; what could still be read of them, " + kept +
                       ", serves until the program ends");
            return true;
        }
        RemoveTemporary(*temporary);
    }
    m_cannotReplace = true;
    // What can be read of the file itself then serves, and nothing is written to it.
    if (!salvage.whole || m_freshLackedMemory)
        return KeepOnlyReading(DatabaseError::NoMemory());
    return false;
}

// Owner-only while it is written, whatever mode the file that it replaces has, since that may
// forbid writing, and with that mode once it is complete. The name is free, and a link put in its
// place is not followed, here or when the file is opened as a database. A failure to write beside
// the damaged file is said.
bool RegistryStore::WriteFresh(const fs::path& file, const Salvage& salvage, fs::perms mode,
                               bool beside)
{
    const std::string cannotWrite = "cannot write in " + file.parent_path().string();
    const auto cannotWriteTo = [&](const std::string& cause) {
        return "cannot write to " + file.string() + " (" + cause + ")";
    };
    const Descriptor made(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               S_IRUSR | S_IWUSR));
    if (!made) {
        if (beside && MeansNoWriting(errno))
            SayOnceThatNothingIsKept(cannotWrite);
        else if (beside && MeansFullDisk(errno))
            SayOnceThatNothingIsKept(cannotWriteTo(std::strerror(errno)));
        return false;
    }
    try {
        Database database(file, Database::Access::Fresh);
        SetUp(database);
        database.Execute("BEGIN IMMEDIATE");
        // Each statement is made once, since a salvage can hold many thousands of values.
        Statement addKey = database.Query(kAddKey);
        for (const SalvagedKey& key : salvage.keys)
            addKey.ExecuteWith({key.path, key.keyClass});
        Statement setValue = database.Query(kSetValue);
        for (const auto& [path, named] : salvage.values)
            setValue.ExecuteWith({path, named.name, named.value.type, named.value.data});
        database.Execute("COMMIT");
    } catch (const DatabaseError& error) {
        RemoveWithJournal(file);
        m_freshLackedMemory |= error.MeansNoMemory();
        if (beside && error.MeansNoWriting())
            SayOnceThatNothingIsKept(cannotWrite);
        else if (beside && error.MeansFailedWrite() && !error.MeansNoMemory())
            SayOnceThatNothingIsKept(cannotWriteTo(error.what()));
        return false;
    }
    // Where the file system keeps no modes, the file has what it can have.
    fchmod(made.Get(), static_cast<mode_t>(mode));
    return true;
}

// Gives where the damaged file went. A hard link keeps it in place until the fresh one replaces it
// at once; without one, a failure puts everything back as it was.
std::optional<fs::path> RegistryStore::PutInPlace(const fs::path& damaged, const fs::path& fresh)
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
    fs::rename(JournalOf(damaged), JournalOf(aside), error); // there seldom is one
    const bool movedJournal = !error;
    fs::remove(JournalOf(damaged), ignored);

    fs::rename(fresh, damaged, error);
    if (!error)
        return aside;
    if (linked)
        fs::remove(aside, ignored);
    else
        fs::rename(aside, damaged, ignored);
    if (movedJournal)
        fs::rename(JournalOf(aside), JournalOf(damaged), ignored);
    return std::nullopt;
}

void RegistryStore::SayOnceThatNothingIsKept(const std::string& because)
{
    SayOnce(m_saidNothingIsKept,
            because + ", so no settings, games, best times or statistics will be kept this time");
}

void RegistryStore::SayOnce(bool& said, const std::string& line)
{
    if (!std::exchange(said, true))
        ReportLine(line);
}

} // namespace platform
