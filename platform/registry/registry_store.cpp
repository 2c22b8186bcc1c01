#include "platform/registry/registry_store.h"

#include "platform/kernel/descriptor.h"
#include "platform/registry/fresh_file.h"
#include "platform/registry/regular_opens.h"
#include "platform/registry/salvage.h"
#include "platform/registry/store_schema.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file)
{
    std::error_code unknown;
    return fs::symlink_status(file, unknown).type() != fs::file_type::not_found;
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

// A new key is spelt as written below the stored spelling of its parent. Gives the key's spelling.
std::string MakeKeysDownTo(Database& database, std::string_view path, std::string_view keyClass)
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

// Every connection of the process opens its files as regular files only, from the first on.
RegistryStore::RegistryStore(const fs::path& file) : m_home(file), m_file(file), m_lines(file)
{
    OpenOnlyRegularFiles();
}

RegistryStore::~RegistryStore()
{
    m_database.reset();
    if (m_file != m_home)
        RemoveTemporary(m_file);
}

// Nothing is written to a file that is only read.
template <class Operation>
void RegistryStore::Change(Operation operation)
{
    if (m_use == Use::OnlyReading)
        throw Refusal();
    Run(operation, Intent::Write);
}

// Each failure is decided on as it comes, within the operation's tries. A write that succeeds
// after a failure of the system says so.
template <class Operation>
auto RegistryStore::Run(Operation operation, Intent intent)
{
    std::optional<StoreError> triedAgainAfter;
    for (int tries = 1;; ++tries) {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Operation, Database&>>) {
                Attempt(operation, intent);
                if (triedAgainAfter)
                    m_lines.WriteSucceededWhenTriedAgain(*triedAgainAfter, m_file);
                return;
            } else {
                return Attempt(operation, intent);
            }
        } catch (const StoreError& error) {
            if (!CarryOut(error, intent, tries < kTriesOfAnOperation))
                throw;
            if (error.IsSystemFailure() && !triedAgainAfter)
                triedAgainAfter = error;
        }
    }
}

// A failure closes the file, which rolls back what was begun and lets the next try start anew.
// Once another process has held the file off for as long as a statement waits, nothing waits for
// it again until an operation goes through, so that a holder that never lets go costs one wait.
template <class Operation>
auto RegistryStore::Attempt(Operation operation, Intent intent)
{
    try {
        if (!m_database)
            Open();
        m_database->WaitForOthers(!m_heldOff && m_use == Use::Usual);
        // Only a write shows that another no longer holds the file for writing.
        auto done = [&] { m_heldOff &= intent == Intent::Read; };
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, Database&>>) {
            operation(*m_database);
            done();
        } else {
            auto result = operation(*m_database);
            done();
            return result;
        }
    } catch (const StoreError& error) {
        m_heldOff |= error.Kind() == Failure::Busy;
        m_database.reset();
        throw;
    } catch (...) {
        m_database.reset();
        throw;
    }
}

bool RegistryStore::HasKey(const std::string& path)
{
    return Run([&](Database& database) { return StoredPath(database, path).has_value(); },
               Intent::Read);
}

// As with keys, the spellings as written and folded are looked up before all names are gone
// through.
std::optional<RegistryValue> RegistryStore::Read(const std::string& path, const std::string& name)
{
    return Run(
        [&](Database& database) -> std::optional<RegistryValue> {
            const std::string foldedName = Folded(name);
            Statement exact = database.Query(
                "SELECT type, data FROM key_values WHERE path IN (?, ?) AND name IN (?, ?)",
                {path, Folded(path), name, foldedName});
            if (exact.NextRow())
                return RegistryValue{exact.Number(0), exact.Bytes(1)};

            const auto key = StoredPath(database, path);
            if (!key)
                return std::nullopt;
            Statement row = database.Query(
                "SELECT type, data FROM key_values WHERE path = ? AND folded(name) = ?",
                {*key, foldedName});
            if (!row.NextRow())
                return std::nullopt;
            return RegistryValue{row.Number(0), row.Bytes(1)};
        },
        Intent::Read);
}

void RegistryStore::Write(const std::string& path, const std::string& keyClass,
                          const RegistryValues& values)
{
    Change([&](Database& database) {
        database.Execute("BEGIN IMMEDIATE");
        const std::string stored = MakeKeysDownTo(database, path, keyClass);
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
        database.Execute("DELETE FROM keys WHERE instr(folded(path), ?) = 1", {Folded(path)});
    });
}

bool RegistryStore::CarryOut(const StoreError& error, Intent intent, bool triesAreLeft,
                             bool salvaging)
{
    const FailedCall& failed = error.Failed();
    const Decision decision = Decide({.failure = error.Kind(),
                                      .call = failed.call,
                                      .intent = intent,
                                      .use = m_use,
                                      .fileIsThere = failed.file.empty() || Exists(failed.file),
                                      .replacedBefore = m_replaced,
                                      .triesAreLeft = triesAreLeft,
                                      .salvaging = salvaging});
    Say(decision.saying, error);
    switch (decision.step) {
    case Step::Fail:
        return false;
    case Step::TryAgain:
        return triesAreLeft;
    case Step::OnlyRead:
        m_use = Use::OnlyReading;
        return intent == Intent::Read && triesAreLeft;
    case Step::Replace:
        // A write is not tried in a session that only reads from now on.
        return ReplaceDamaged() && triesAreLeft && (intent == Intent::Read || m_use == Use::Usual);
    case Step::LeaveUnused:
        m_use = Use::Unused;
        return false;
    case Step::Reopen:
        return TakeWhatTookThePlace(intent) && triesAreLeft;
    }
    return false;
}

// The file in use was put aside while the session ran; what is now at its place serves, where it
// is a regular file, as it would at the next start.
bool RegistryStore::TakeWhatTookThePlace(Intent intent)
{
    // A file made afresh at an empty place would hold nothing of what the moved one holds.
    if (!Exists(m_file)) {
        m_use = Use::Unused;
        m_lines.NothingIsKept(m_file.string() + " was moved away while the program ran");
        return false;
    }
    try {
        LookAtTheFile();
    } catch (const StoreError& found) {
        CarryOut(found, intent, false);
        return false;
    }
    m_lines.TookThePlaceOf(m_file);
    return true;
}

void RegistryStore::Say(Saying saying, const StoreError& error)
{
    switch (saying) {
    case Saying::Nothing:
        return;
    case Saying::NotAFile:
        return m_lines.NotAFile(error);
    case Saying::CannotMake:
        return m_lines.CannotMake(error);
    case Saying::CannotRead:
        return m_lines.CannotRead(error, m_file, RealFile(m_file));
    case Saying::HeldByAnother:
        return m_lines.HeldByAnother(error, m_file);
    case Saying::SalvageCutShort:
        return m_lines.CannotRead(error, m_file, RealFile(m_file), error.IsSystemFailure());
    case Saying::CannotWrite:
        return m_lines.CannotWrite(error, m_file, RealFile(m_file));
    case Saying::WriteIsLost:
        return m_lines.WriteIsLost(error, m_file);
    }
}

// A session that keeps nothing does not wait for another that holds the file.
void RegistryStore::Open()
{
    if (m_use == Use::Unused)
        throw Refusal();
    if (m_file == m_home)
        LookAtTheFile();
    if (m_use == Use::OnlyReading) {
        m_database.emplace(m_file, Database::Access::ReadOnly);
        m_database->WaitForOthers(false);
        return;
    }
    // A folder that cannot be made where it may be later, as on a full disk; SQLite would only
    // see that it is missing.
    std::error_code unmade;
    fs::create_directories(m_file.parent_path(), unmade);
    if (unmade && IsPassingFailure(unmade.value()))
        throw Classify({.call = Call::Open, .file = m_file.string(), .error = unmade.value()});
    m_database.emplace(m_file);
    m_database->CheckIntegrity();
    SetUp(*m_database);
    if (m_database->IsReadOnly())
        Say(Saying::CannotWrite, StoreError(Failure::ReadOnlyFile, {}, ""));
}

// SQLite would wait for ever for a FIFO's writer, and take a folder or a file that cannot be read
// for a folder that cannot be written. Where nothing is there, a file is made, through a dangling
// link too.
void RegistryStore::LookAtTheFile() const
{
    const Descriptor opened(OpenToLookAt(m_file.c_str()));
    struct stat status {};
    if (opened && fstat(opened.Get(), &status) == 0) {
        if (S_ISREG(status.st_mode))
            return;
        throw Classify({.call = Call::Look, .file = m_file.string()});
    }
    const int error = errno;
    if (!opened && (error == ENOENT || error == ENOTDIR))
        return;
    // A socket cannot be opened at all.
    if (struct stat found{}; stat(m_file.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
        throw Classify({.call = Call::Look, .file = m_file.string()});
    throw Classify({.call = Call::Look, .file = m_file.string(), .error = error});
}

// The fresh file is complete before it takes the damaged one's place, and the damaged one is kept
// beside it under another name. Both are where the user's links lead, which stay as they are.
// Where that folder cannot be written, a fresh file elsewhere serves until the end, and the damaged
// one is left as it is, to be read again the next time. Gives whether a file now serves.
bool RegistryStore::ReplaceDamaged()
{
    if (m_cannotReplace)
        return false;
    const fs::path damaged = RealFile(m_file);
    Salvage salvage;
    try {
        salvage = SalvageFrom(damaged);
    } catch (const std::bad_alloc&) {
        salvage = {.cutShort = Failure::NoMemory};
    } catch (const StoreError& error) {
        return LeaveForTheNextStart(error);
    }
    const fs::perms mode = ModeOf(damaged);
    std::optional<StoreError> freshFailed;
    if (salvage.IsWhole() && PutFreshInPlace(damaged, salvage, mode, freshFailed))
        return true;
    if (m_file == m_home && ServeFromTemporaryCopy(salvage, mode))
        return true;
    // What can be read of the file itself then serves, and nothing is written to it.
    if (!salvage.IsWhole())
        return LeaveForTheNextStart(CutShortBy(*salvage.cutShort));
    if (freshFailed && freshFailed->Kind() == Failure::NoMemory)
        return LeaveForTheNextStart(*freshFailed);
    m_cannotReplace = true;
    return false;
}

bool RegistryStore::PutFreshInPlace(const fs::path& damaged, const Salvage& salvage, fs::perms mode,
                                    std::optional<StoreError>& failed)
{
    const fs::path fresh = damaged.string() + ".new";
    RemoveWithJournal(fresh);
    failed = WriteFresh(fresh, salvage, mode);
    if (failed) {
        if (m_file == m_home)
            m_lines.CannotWriteFresh(*failed, fresh);
        return false;
    }
    if (const auto aside = PutInPlace(damaged, fresh)) {
        m_replaced = true;
        m_lines.Replaced(salvage.values.size(), *aside);
        return true;
    }
    RemoveWithJournal(fresh);
    return false;
}

// Where a salvage could not read all that the file may hold, the file is not replaced in this
// session, and what can be read of it serves. Gives whether the session turned to reading now.
bool RegistryStore::LeaveForTheNextStart(const StoreError& error)
{
    m_cannotReplace = true;
    const bool wasReading = m_use == Use::OnlyReading;
    CarryOut(error, Intent::Read, false, /*salvaging=*/true);
    return !wasReading && m_use == Use::OnlyReading;
}

bool RegistryStore::ServeFromTemporaryCopy(const Salvage& salvage, fs::perms mode)
{
    const auto temporary = TemporaryFile();
    if (!temporary)
        return false;
    if (WriteFresh(*temporary, salvage, mode)) {
        RemoveTemporary(*temporary);
        return false;
    }
    m_file = *temporary;
    m_replaced = true;
    m_lines.CopyServes(salvage.values.size(), salvage.cutShort);
    return true;
}

} // namespace platform
