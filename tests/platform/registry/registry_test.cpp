/*
 * Tests the registry functions against the SQLite file that holds the keys and values. The fixture
 * owns a folder and a device on it; making the device anew plays the part of a new program start,
 * so whatever is read afterwards came from the file. Values set on a key are held back until the
 * key is closed, and that close writes them and gives the result. Most tests first store
 * something, then damage, block or replace the file, and check three things: what is still read,
 * what is written, and how many lines standard error gets. Failures of the system come from
 * replaced system calls, limits, mounted disks and child processes.
 */
#include "platform/kernel/text.h"
#include "platform/registry.h"
#include "platform/registry/database.h"
#include "tests/platform/registry/failing_reads.h"
#include "tests/platform/registry/failing_writes.h"
#include "tests/platform/registry/registry_pages.h"
#include "tests/platform/registry/system_calls.h"
#include "tests/support/test_device.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const WCHAR* kGame = u"Software\\Game";

// Opens the key or makes it, and gives null where neither works, since the handle then stays as it
// was set here.
HKEY Create(const WCHAR* path, DWORD* disposition = nullptr)
{
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, u"appData", REG_OPTION_NON_VOLATILE, 0, nullptr,
                    &key, disposition);
    return key;
}

// Closes what it opened, so asking leaves no handle behind. A key that is missing and a registry
// that cannot be read both give false.
bool Exists(const WCHAR* path)
{
    HKEY key = nullptr;
    return RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, 0, &key) == ERROR_SUCCESS &&
           RegCloseKey(key) == ERROR_SUCCESS;
}

// Success here does not mean that the value is in the file: it is written when the key is closed.
LONG Set(HKEY key, const WCHAR* name, std::string_view bytes)
{
    return RegSetValueExW(key, name, 0, REG_BINARY, bytes.data(), bytes.size());
}

std::optional<std::string> Get(HKEY key, const WCHAR* name)
{
    DWORD size = 0;
    // Asks for the size first, then for the bytes. A missing value and an invalid key give
    // nullopt, while a value without data gives an empty string.
    if (RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string bytes(size, '?');
    RegQueryValueExW(key, name, nullptr, nullptr, bytes.data(), &size);
    return bytes;
}

void Store(const WCHAR* path, const WCHAR* name, std::string_view bytes)
{
    // A whole round of making, setting and closing, so the value is in the file on return. Tests
    // that need an unfinished write use Create and Set by themselves.
    const HKEY key = Create(path);
    EXPECT_EQ(Set(key, name, bytes), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

std::string ContentOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Registry : public testing::Test {
protected:
    Registry() { Restart(); }

    // emplace destroys the device that is there before it makes the next, so the old session has
    // ended when the new one starts. Keys that were not closed are lost with it.
    void Restart() { m_device.emplace(TestDeviceOptions{.dataFolder = m_folder.Path()}); }
    fs::path File(const std::string& suffix = "") const
    {
        return m_folder.Path() / ("registry.db" + suffix);
    }

    std::string Damage(std::streamoff from) const
    {
        // Keeps the first bytes and puts four pages of "x" in the place of the rest: 0 destroys
        // the header as well, while kPageSize leaves the first page whole. The result is returned
        // for comparing with the file that is set aside.
        const std::string damaged =
            ContentOf(File()).substr(0, from) + std::string(kPageSize * 4, 'x');
        std::ofstream(File(), std::ios::binary) << damaged;
        return damaged;
    }

    // Declared before the device, so it is destroyed after it and the folder outlasts the session
    // that uses it.
    TemporaryFolder m_folder;
    std::optional<TestDevice> m_device;
};

TEST_F(Registry, IsNotTouchedUntilItIsUsed)
{
    // The device was made and is destroyed without a registry call in between, and that alone must
    // not make a file.
    m_device.reset();
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(Registry, KeepsKeysAndValuesUnderNamesOfAnyCase)
{
    DWORD disposition = 0;
    // The quote, bracket and dashes would end a text and start a comment if the name were pasted
    // into an SQL statement, and the umlaut needs case folding beyond ASCII.
    RegCloseKey(Create(u"Software\\Spiel für '); --", &disposition));
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // The length is given, so the zero byte in the middle belongs to the value; it must come back
    // below.
    Store(kGame, u"Data", {"a\0b", 3});
    Store(kGame, u"Nothing", {});
    Restart();

    Create(u"SOFTWARE\\spiel FÜR '); --", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    const HKEY key = Create(u"software\\game");
    EXPECT_EQ(Get(key, u"DATA"), std::string("a\0b", 3));
    EXPECT_EQ(Get(key, u"nothing"), "");
    EXPECT_EQ(Get(key, u"other"), std::nullopt);
}

TEST_F(Registry, AValueTooLargeGivesItsFirstBytesTypeAndSize)
{
    const HKEY key = Create(kGame);
    // Six bytes under a type that is four bytes long elsewhere: the type is kept as a label and
    // the size is not held against it.
    RegSetValueExW(key, u"data", 0, REG_DWORD, "abcdef", 6);

    char bytes[] = "????";
    DWORD type = 0;
    DWORD size = 2;
    // With room for 2 of 6 bytes, "ab" is written, the question marks behind it stay, and the size
    // becomes the 6 that would be needed.
    EXPECT_EQ(RegQueryValueExW(key, u"data", nullptr, &type, bytes, &size), ERROR_MORE_DATA);
    EXPECT_STREQ(bytes, "ab??");
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 6);
}

TEST_F(Registry, DeletingTakesTheKeysBelowButNoNamesake)
{
    Store(u"games\\slot1\\inner", u"data", "old");
    // "slot10" begins with the name of the key to be deleted but is not below it, so a comparison
    // by bare prefix would take it along.
    Store(u"games\\slot10", u"data", "kept");
    const HKEY open = Create(u"games\\slot1");
    Set(open, u"data", "unsaved");

    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"games\\slot1"), ERROR_SUCCESS);
    // The open handle outlives its key and says so until it is closed; from then on it is no
    // handle at all.
    EXPECT_EQ(Set(open, u"data", "late"), ERROR_KEY_DELETED);
    RegCloseKey(open);
    EXPECT_EQ(Set(open, u"data", "later"), ERROR_INVALID_HANDLE);

    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"games\\slot1"), ERROR_FILE_NOT_FOUND);
    // Create makes the inner key again, so it is the missing value that shows the old one went
    // with its parent.
    EXPECT_EQ(Get(Create(u"games\\slot1\\inner"), u"data"), std::nullopt);
    EXPECT_TRUE(Exists(u"games\\slot10"));
}

TEST_F(Registry, ClosingOneKeyStoresNothingOfAnother)
{
    Store(kGame, u"data", "old");
    // Neither this key nor the next is closed. The new one can be found within the session, but
    // closing "other" must not carry the two into the file.
    Set(Create(kGame), u"data", "half done");
    Set(Create(u"new"), u"data", "half done");
    EXPECT_TRUE(Exists(u"new"));
    Store(u"other", u"data", "done");
    Restart();

    EXPECT_EQ(Get(Create(kGame), u"data"), "old");
    EXPECT_FALSE(Exists(u"new"));
    EXPECT_EQ(Get(Create(u"other"), u"data"), "done");
}

// Each round fills two values of many pages with its number, which it reports once stored.
[[noreturn]] void WriteRoundsForever(int report)
{
    for (char round = 1;; ++round) {
        const HKEY key = Create(kGame);
        for (const WCHAR* name : {u"first", u"second"})
            Set(key, name, std::string(kPageSize * 50, round));
        // The round is reported only after the close succeeded, so the parent can rely on it being
        // in the file. A child that fails leaves through _exit, which runs none of the cleanup it
        // inherited from the tests.
        if (RegCloseKey(key) != ERROR_SUCCESS || write(report, &round, 1) != 1)
            _exit(EXIT_FAILURE);
    }
}

TEST_F(Registry, AKillLeavesWhatWasClosedAndNeverAMix)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        Restart();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            WriteRoundsForever(reports[1]);
        // While the parent held a writing end too, the loop that drains the pipe would never see
        // its end.
        close(reports[1]);

        char stored = 0;
        // Waits for the first stored round, so there is something to find however early the kill
        // comes.
        ASSERT_EQ(read(reports[0], &stored, 1), 1);
        // The delays run from 0 to about 7 ms, so that the kills fall at different points of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads the reports that were still in the pipe. The read that finds the end leaves the
        // variable alone, so it holds the last round reported.
        while (read(reports[0], &stored, 1) == 1) {
        }
        close(reports[0]);

        const HKEY key = Create(kGame);
        const std::string first = Get(key, u"first").value();
        // The child may have been killed after a round was stored and before it was reported, so
        // the file can be one round ahead.
        EXPECT_TRUE(first[0] == stored || first[0] == stored + 1);
        // The value must be of one byte throughout and the second value equal to it, or a write
        // was kept in part.
        EXPECT_TRUE(first == std::string(kPageSize * 50, first[0]) && Get(key, u"second") == first);
    }
}

TEST_F(Registry, EachDamagedFileIsSetAsideWithOneLineAndAFreshOneServes)
{
    std::vector<std::string> damaged;
    // First the whole file is lost, then all but its first page, which leaves a header that looks
    // sound over contents that are not. The names of the files set aside count up, so the second
    // does not replace the first.
    for (const std::streamoff intact : {std::streamoff{0}, kPageSize}) {
        Store(kGame, u"data", "lost");
        Restart();
        damaged.push_back(Damage(intact));

        testing::internal::CaptureStderr();
        EXPECT_FALSE(Exists(kGame));
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    }
    EXPECT_TRUE(ContentOf(File(".damaged-1")) == damaged[0]);
    EXPECT_TRUE(ContentOf(File(".damaged-2")) == damaged[1]);
}

TEST_F(Registry, AHeaderThatForbidsWritingCountsAsDamage)
{
    constexpr std::streamoff kWriteVersionOffset = 18;
    Store(kGame, u"data", "lost");
    Restart();
    // An fstream opened like this does not cut the file, so one byte changes and the rest stays.
    // SQLite treats a write version it does not know as a file that may only be read.
    std::fstream(File()).seekp(kWriteVersionOffset).put('x');

    // Were this taken for a file without permission to write, the store would fail; instead the
    // file is set aside and a fresh one takes the value.
    Store(kGame, u"data", "kept");
    EXPECT_TRUE(fs::exists(File(".damaged-1")));
}

TEST_F(Registry, DamageFoundAtALaterQueryLosesNothingThatIsBeingWritten)
{
    Store(kGame, u"data", "lost");
    const HKEY key = Create(kGame);
    // Still waiting to be written when the damage is done, so it is not part of what the damaged
    // file loses.
    Set(key, u"fresh", "kept");
    Damage(0);
    // A journal left at its old place would lie beside the fresh file as if it were that file's
    // own, so it has to be moved together with the damaged one.
    std::ofstream(File("-journal")) << '\0';

    // This query is the one that meets the damage. The close then writes the waiting value into
    // the fresh file.
    EXPECT_EQ(Get(key, u"data"), std::nullopt);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    Restart();
    EXPECT_EQ(Get(Create(kGame), u"fresh"), "kept");
    EXPECT_TRUE(fs::exists(File(".damaged-1")));
    EXPECT_TRUE(fs::exists(File(".damaged-1-journal")));
}

// A limit on the size of files stands in for a full disk.
LONG CloseWithRoomFor(HKEY key, rlim_t fileSize)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, so that the usual limit can be set again
    // afterwards.
    const rlimit tight{fileSize, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the tests. Once it is ignored, the
    // write returns an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const LONG result = RegCloseKey(key);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    return result;
}

TEST_F(Registry, AFullDiskFailsTheWriteAndKeepsTheOldValues)
{
    Store(kGame, u"data", "old");
    // With no room the journal cannot be written; with some, the file fails to grow after it.
    for (const std::uintmax_t room : {std::uintmax_t{0}, 2 * fs::file_size(File())}) {
        const HKEY key = Create(kGame);
        Set(key, u"data", "new");
        // Fifty pages are far more than twice the file as it stands, so the second round gets past
        // the journal and fails while the file grows.
        Set(key, u"large", std::string(kPageSize * 50, 'x'));
        EXPECT_EQ(CloseWithRoomFor(key, room), ERROR_REGISTRY_IO_FAILED);
        EXPECT_EQ(Get(Create(kGame), u"data"), "old");
    }
    // The session must not be left unable to write once there is room again.
    Store(kGame, u"data", "new");
}

// Another connection holds the file as another process would, since SQLite keeps apart the locks
// of one process's connections.
TEST_F(Registry, AWriteToAFileHeldByAnotherFailsWholeAndIsSaid)
{
    Store(kGame, u"data", "old");
    const std::string before = ContentOf(File());
    testing::internal::CaptureStderr();
    {
        platform::Database holder(File());
        // Takes the lock for writing at once but still lets others read, which is why the Get
        // below succeeds while the close fails.
        holder.Execute("BEGIN IMMEDIATE");
        const HKEY key = Create(kGame);
        EXPECT_EQ(Get(key, u"data"), "old");
        Set(key, u"data", "new");
        Set(key, u"more", "new");
        EXPECT_EQ(RegCloseKey(key), ERROR_REGISTRY_IO_FAILED);
    }
    // Two values were set, and neither may have reached the file.
    EXPECT_TRUE(ContentOf(File()) == before);
    // The holder is gone at the end of the block above, so the same session can write again, and
    // without a second line.
    Store(kGame, u"more", "later");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("cannot write to " + File().string() + " ("));

    Restart();
    const HKEY key = Create(kGame);
    EXPECT_EQ(Get(key, u"data"), "old");
    EXPECT_EQ(Get(key, u"more"), "later");
}

// Permissions would not keep the superuser out, but a file in the folder's place does.
TEST_F(Registry, CallsFailForAsLongAsTheFolderCannotBeMade)
{
    const fs::path obstacle = m_folder.Path() / "obstacle";
    std::ofstream{obstacle};
    // The folder is to be made below a plain file, which fails for anyone, the superuser included.
    m_device.emplace(TestDeviceOptions{.dataFolder = obstacle / "data"});

    const HKEY key = Create(kGame);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(Set(key, u"data", "x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

    fs::remove(obstacle);
    // The same session has to try the folder again, since nothing restarts it here.
    Store(kGame, u"data", "x");
}

// The rows of the file as SQLite itself shows them.
std::vector<std::string> StoredNames(const fs::path& file)
{
    platform::Database database(file, platform::Database::Access::ReadOnly);
    std::vector<std::string> names;
    // Paths are stored with a backslash at the end, so joining path and name gives the full name,
    // such as "Software\Game\timedGame".
    for (auto rows = database.Query("SELECT path || name FROM key_values ORDER BY 1");
         rows.NextRow();)
        names.push_back(rows.Text(0));
    return names;
}

TEST_F(Registry, NamesAreStoredAsFirstWrittenAndFoundInAnyCase)
{
    Store(u"Software\\Game", u"timedGame", "1");
    Store(u"SOFTWARE\\game\\Statistics\\Klondike", u"data", "2");
    Store(u"software\\GAME", u"TIMEDGAME", "3");
    m_device.reset();
    // Three writes leave two rows: the third found the first in another case and replaced its
    // data, not its spelling. The session is ended first, so the file is read by itself.
    EXPECT_THAT(StoredNames(File()),
                testing::ElementsAre("Software\\Game\\Statistics\\Klondike\\data",
                                     "Software\\Game\\timedGame"));
    Restart();
    EXPECT_EQ(Get(Create(u"software\\game"), u"TimedGame"), "3");
}

std::int64_t HighestRow(const fs::path& file)
{
    platform::Database database(file, platform::Database::Access::ReadOnly);
    auto row = database.Query("SELECT max(rowid) FROM key_values");
    row.NextRow();
    return row.Integer(0);
}

TEST_F(Registry, AValueWrittenAgainKeepsItsRow)
{
    for (int session = 0; session < 4; ++session) {
        const HKEY key = Create(u"Software\\Game\\prefs");
        for (char16_t preference = u'a'; preference < u'a' + 19; ++preference)
            Set(key, std::u16string(1, preference).c_str(), std::to_string(session));
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        Restart();
    }
    m_device.reset();
    // Nineteen values written in four sessions. If each write deleted its row and added another,
    // the numbers would climb to 76.
    EXPECT_EQ(HighestRow(File()), 19);
}

// As the file was written when names were stored in upper case.
void WriteUpperCaseFile(const fs::path& file)
{
    // Opening the database makes the file. The keys' table and rows come first because the values
    // refer to them.
    platform::Database database(file);
    for (const char* sql : {
             "CREATE TABLE keys (path TEXT PRIMARY KEY, class TEXT NOT NULL) WITHOUT ROWID",
             "CREATE TABLE key_values (path TEXT NOT NULL REFERENCES keys ON DELETE CASCADE, "
             "name TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, "
             "PRIMARY KEY (path, name))",
             "INSERT INTO keys VALUES ('SOFTWARE\\', 'appData'), ('SOFTWARE\\SPIEL FÜR\\', "
             "'appData'), ('SOFTWARE\\SPIEL FÜR\\SLOT\\', 'appData')",
             "INSERT INTO key_values VALUES ('SOFTWARE\\SPIEL FÜR\\', 'TIMEDGAME', 3, x'01'), "
             "('SOFTWARE\\SPIEL FÜR\\SLOT\\', 'DATA', 3, x'02')",
         })
        database.Execute(sql);
}

TEST_F(Registry, AFileWithNamesInUpperCaseReadsAsBefore)
{
    m_device.reset();
    WriteUpperCaseFile(File());
    Restart();

    const HKEY key = Create(u"Software\\Spiel für");
    EXPECT_EQ(Get(key, u"timedGame"), "\x01");
    Set(key, u"timedGame", "\x03");
    Set(key, u"cardBack", "\x04");
    RegCloseKey(key);
    EXPECT_EQ(Get(Create(u"software\\spiel für\\slot"), u"Data"), "\x02");
    // The key is stored with a capital Ü and asked for with a small one, so the deletion depends
    // on case folding beyond ASCII as well.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Spiel für\\Slot"), ERROR_SUCCESS);
    Restart();

    EXPECT_EQ(Get(Create(u"Software\\Spiel für"), u"timedGame"), "\x03");
    EXPECT_FALSE(Exists(u"Software\\Spiel für\\Slot"));
    m_device.reset();
    // The value that was there keeps its old spelling, while the new one is spelled as given,
    // under a path that stays in upper case.
    EXPECT_THAT(StoredNames(File()), testing::ElementsAre("SOFTWARE\\SPIEL FÜR\\TIMEDGAME",
                                                          "SOFTWARE\\SPIEL FÜR\\cardBack"));
}

using Damage = std::function<void(std::string& file)>;

// A row that seems to come before all others, and after it one that cannot be read. Each row
// number and size here fits in a byte.
void PutARowOutOfOrder(std::string& file)
{
    // The fullest leaf holds the smallest rows, so it has cells 5 and 6 to change, and their sizes
    // take one byte.
    const std::size_t page = FullestLeafOfValues(file);
    const std::size_t early = CellOf(file, page, 5);
    // A cell starts with its size and then its row number, one byte each here. Row number 1 in the
    // middle of the page breaks the rising order.
    file[early + 1] = 1;
    const std::size_t broken = CellOf(file, page, 6);
    // The third byte now claims 127 bytes for the header alone, at least as much as the whole
    // record has.
    file[broken + 2] = 0x7F; // the length of the record's header
}

// The shares are lower bounds: of the 89 values, 0.9 asks for at least 81. The first guards the
// test itself, by showing how much the damage leaves to SQLite, and the second is what the
// registry has to reach.
struct DamageCase {
    const char* name;
    Damage damage;
    // Shares of the values: what SQLite itself can still read, and what is kept
    double readableAtLeast;
    double keptAtLeast;
};

// The file's first pages are the schema, the keys, the inner page of the values and the index of
// their names; the values follow.
const DamageCase kDamageCases[] = {
    {"none", [](std::string&) {}, 1, 1},
    {"garbage in the second page", [](std::string& file) { Scribble(file, 4100, 2100, 1); }, 0.9,
     0.9},
    {"a whole page of values",
     [](std::string& file) { Scribble(file, 6 * kPageSize, kPageSize, 2); }, 0.9, 0.9},
    {"the index and a page of values",
     [](std::string& file) {
         // Offset 3 * 4096 is the start of page 4, the index, and the next is the first page after
         // it. Without the index SQLite may find nothing, so its bound is 0, but the registry must
         // still keep 0.6 by reading the leaves.
         Scribble(file, 3 * kPageSize, kPageSize, 3);
         Scribble(file, 4 * kPageSize, kPageSize, 4);
     },
     0, 0.6},
    {"every other page of values, and the index",
     [](std::string& file) {
         Scribble(file, 3 * kPageSize, kPageSize, 5);
         // Steps over two pages at a time, so every second one stays whole. The offset is the
         // seed, which gives the pages different garbage.
         for (std::size_t at = 5 * kPageSize; at < file.size(); at += 2 * kPageSize)
             Scribble(file, at, kPageSize, static_cast<unsigned>(at));
     },
     0.3, 0.3},
    {"a row out of order", PutARowOutOfOrder, 0.9, 0.9},
    {"the header's first bytes", [](std::string& file) { Scribble(file, 0, 16, 5); }, 0, 0},
    {"the header's page count", [](std::string& file) { Scribble(file, 28, 4, 6); }, 0.9, 0.9},
    {"the file cut short", [](std::string& file) { file.resize(file.size() * 2 / 3); }, 0.3, 0.3},
    {"garbage throughout",
     [](std::string& file) {
         // Damages 48 bytes out of each 3000 from page 5 on, so the pages suffer at different
         // places and the damage is spread over many rows.
         for (std::size_t at = 4 * kPageSize; at < file.size(); at += 3000)
             Scribble(file, at, 48, static_cast<unsigned>(at));
     },
     0.5, 0.5},
};

using ValueSet = std::map<std::pair<std::u16string, std::u16string>, std::string>;

// What SQLite can still read of the values: through the index of their names, by their rows'
// numbers, or by going through the table from the start until the first damage. A row whose own
// name or type is damaged is no longer the value.
ValueSet ReadableBySqlite(const fs::path& file, const std::vector<StoredValue>& values)
{
    std::set<std::pair<std::string, std::string>> written;
    // The backslash is added because the table stores paths with it; take removes it again before
    // it puts a value into the set.
    for (const StoredValue& value : values)
        written.emplace(platform::ToUtf8(value.path + u"\\"), platform::ToUtf8(value.name));

    ValueSet readable;
    const auto take = [&](const platform::Statement& row) {
        const std::pair name{row.Text(0), row.Text(1)};
        // Damage can change a row's name or type without making it unreadable. Such a row does not
        // match anything that was written, so the registry is not expected to keep it.
        if (!written.contains(name) || !row.IsInteger(2) || row.Number(2) != REG_BINARY)
            return;
        std::u16string path = platform::FromUtf8(name.first);
        path.pop_back();
        const std::vector<BYTE> data = row.Bytes(3);
        readable[{path, platform::FromUtf8(name.second)}] =
            std::string(reinterpret_cast<const char*>(data.data()), data.size());
    };
    try {
        platform::Database database(file, platform::Database::Access::ReadOnly);
        database.Execute("PRAGMA writable_schema = ON");
        for (const auto& [path, name] : written) {
            // A try of its own for each query, so one damaged page does not end the search for the
            // values after it.
            try {
                auto row = database.Query("SELECT path, name, type, data FROM key_values "
                                          "WHERE path = ? AND name = ?",
                                          {path, name});
                if (row.NextRow())
                    take(row);
            } catch (const platform::StoreError&) {
            }
        }
        // Each value was written once, so their rows are numbered from 1 on.
        for (std::int64_t rowId = 1; rowId <= static_cast<std::int64_t>(values.size()); ++rowId) {
            try {
                auto row = database.Query(
                    "SELECT path, name, type, data FROM key_values WHERE rowid = ?", {rowId});
                if (row.NextRow())
                    take(row);
            } catch (const platform::StoreError&) {
            }
        }
        // Stops at the first error, which the outer try catches; the rows taken before it stay in
        // the set.
        for (auto rows = database.Query("SELECT path, name, type, data FROM key_values");
             rows.NextRow();)
            take(rows);
    } catch (const platform::StoreError&) {
    }
    return readable;
}

class DamagedRegistry : public Registry, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRegistry, KeepsAllThatCanStillBeRead)
{
    const std::vector<StoredValue> values = ProgramLikeValues();
    for (const StoredValue& value : values)
        Store(value.path.c_str(), value.name.c_str(), value.data);
    // Ends the session, so the file is complete and closed before its bytes are read and changed.
    m_device.reset();
    std::string file = ContentOf(File());
    ASSERT_GT(file.size(), 10 * kPageSize);
    GetParam().damage(file);
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << file;
    // Read before the registry gets to the file, since that may set it aside and put another in
    // its place.
    const ValueSet readable = ReadableBySqlite(File(), values);
    EXPECT_GE(readable.size(), GetParam().readableAtLeast * values.size());

    Restart();
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    ValueSet kept;
    for (const StoredValue& value : values) {
        // Create and not just an open, because a key that was lost has to be made before it can be
        // asked for a value.
        if (auto data = Get(Create(value.path.c_str()), value.name.c_str()))
            kept[{value.path, value.name}] = *data;
    }
    // A reader that went round in circles would be stopped only after three seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_GE(kept.size(), GetParam().keptAtLeast * values.size());
    for (const auto& [name, data] : readable) {
        // Whatever SQLite can read with plain queries is the least that has to be kept, and with
        // the same bytes. The registry may keep more.
        EXPECT_EQ(kept.contains(name) ? kept.at(name) : "(lost)", data)
            << platform::ToUtf8(name.first + u"\\" + name.second);
    }
    constexpr std::string_view kCount = " keeps the ";
    // Either the file was salvaged, with one line whose number is what was in fact kept and the
    // damaged file set aside unchanged, or nothing was said, and then nothing may be missing.
    if (const auto count = said.find(kCount); count != said.npos) {
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
        EXPECT_EQ(std::stoul(said.substr(count + kCount.size())), kept.size());
        EXPECT_EQ(ContentOf(File(".damaged-1")), file);
    } else {
        EXPECT_EQ(said, "");
        EXPECT_EQ(kept.size(), values.size());
    }
    // The fresh file is built under this name, which must be gone once the file has its final one.
    EXPECT_FALSE(fs::exists(File(".new")));
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedRegistry, testing::ValuesIn(kDamageCases),
                         [](const auto& tested) {
                             std::string name = tested.param.name;
                             // The test framework takes only letters, digits and underscores in
                             // such a name, so blanks, commas and apostrophes are replaced.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

ValueSet ReadThrough(const std::vector<StoredValue>& values)
{
    ValueSet kept;
    for (const StoredValue& value : values) {
        // A value that is not there is left out of the set, so its size is the number of values
        // kept.
        if (auto data = Get(Create(value.path.c_str()), value.name.c_str()))
            kept[{value.path, value.name}] = *data;
    }
    return kept;
}

void StoreAll(const std::vector<StoredValue>& values)
{
    for (const StoredValue& value : values)
        Store(value.path.c_str(), value.name.c_str(), value.data);
}

// Files of old gave each value a new row at every write, so their rows can be numbered up to
// about a million. The damaged leaf lies between others.
TEST_F(Registry, ASalvageTakesAsLongAsTheRowsThatExistNotTheirNumbers)
{
    const std::vector<StoredValue> values = ProgramLikeValues();
    StoreAll(values);
    m_device.reset();
    {
        platform::Database database(File());
        // Moves the 89 rows to numbers above a million; no new number can meet an old one.
        database.Execute("UPDATE key_values SET rowid = rowid + 1000000");
        database.Execute("VACUUM");
    }
    // A vacuum may renumber the rows of a table without a key of its own for them, which would
    // leave nothing to test.
    ASSERT_GT(HighestRow(File()), 1'000'000);
    const std::string sound = ContentOf(File());
    const std::size_t index = RootPageOf(File(), "sqlite_autoindex_key_values_1");

    // The damaged leaf comes first with the index whole, then with the index's root gone, so that
    // the names lead nowhere and the rows have to be found through the table's own pages.
    for (const bool indexToo : {false, true}) {
        std::string file = sound;
        const std::vector<std::size_t> leaves = LeavesOfValues(file);
        Scribble(file, PageStart(leaves[leaves.size() / 2]), kPageSize, 7);
        if (indexToo)
            Scribble(file, PageStart(index), kPageSize, 8);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << file;
        const ValueSet readable = ReadableBySqlite(File(), values);

        Restart();
        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        const ValueSet kept = ReadThrough(values);
        const auto took = std::chrono::steady_clock::now() - start;
        testing::internal::GetCapturedStderr();
        // Trying a million row numbers one after another would show here, while following the
        // pages that exist does not.
        EXPECT_LT(took, std::chrono::seconds(1));
        EXPECT_GE(kept.size(), 0.9 * values.size());
        for (const auto& [name, data] : readable)
            EXPECT_TRUE(kept.contains(name)) << platform::ToUtf8(name.first + u"\\" + name.second);
        m_device.reset();
        // The next round starts from the sound file again and must not find what this one set
        // aside.
        fs::remove(File(".damaged-1"));
    }
}

struct ReadFailureCase {
    const char* name;
    bool damaged;
    ReadFailure failure;
};

// Five pages of 4096 bytes: the start of the file can be read, so the failure comes in the middle
// of the work and not at the first look.
constexpr off_t kReadableBytes = 20 * 1024;

const ReadFailureCase kReadFailureCases[] = {
    {"once", false, {.from = kReadableBytes, .once = true}},
    {"lasting", false, {.from = kReadableBytes}},
    {"while salvaging", true, {.from = kReadableBytes, .onlyWhereOpenedForReading = true}},
};

class UnreadableRegistry : public Registry, public testing::WithParamInterface<ReadFailureCase> {};

TEST_P(UnreadableRegistry, IsLeftAsItIsWithOneLineAndServesWhatCanBeRead)
{
    const std::vector<StoredValue> values = ProgramLikeValues();
    StoreAll(values);
    m_device.reset();
    if (GetParam().damaged) {
        std::string file = ContentOf(File());
        Scribble(file, 4 * kPageSize, kPageSize, 9);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << file;
    }
    const std::string before = ContentOf(File());
    const ValueSet readable = [&] {
        // A failure of its own for the measurement, ended before the registry starts: the count
        // and the "once" begin anew, so both readers meet the same disk.
        const FailingReads failing(File(), GetParam().failure);
        return ReadableBySqlite(File(), values);
    }();

    Restart();
    testing::internal::CaptureStderr();
    {
        const FailingReads failing(File(), GetParam().failure);
        const ValueSet kept = ReadThrough(values);
        for (const auto& [name, data] : readable) {
            EXPECT_EQ(kept.contains(name) ? kept.at(name) : "(lost)", data)
                << platform::ToUtf8(name.first + u"\\" + name.second);
        }
        const HKEY key = Create(kGame);
        Set(key, u"late", "lost");
        // Refused even in the case where one read failed and the others went through: a file that
        // could not be read in full is not written any more in that session.
        EXPECT_EQ(RegCloseKey(key), ERROR_REGISTRY_IO_FAILED);
        EXPECT_GT(failing.Failed(), 0);
        // The session ends while the reads still fail, so the checks below also cover what its end
        // might do to the file.
        m_device.reset();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(File().string()));
    EXPECT_THAT(said, testing::HasSubstr(std::strerror(EIO)));
    // A failing disk is not damage: the file may be sound, so it stays as it was, byte for byte,
    // and nothing is set aside.
    EXPECT_TRUE(ContentOf(File()) == before);
    EXPECT_FALSE(fs::exists(File(".damaged-1")));
    EXPECT_FALSE(fs::exists(File(".new")));
}

INSTANTIATE_TEST_SUITE_P(ReadsFail, UnreadableRegistry, testing::ValuesIn(kReadFailureCases),
                         [](const auto& tested) {
                             std::string name = tested.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// Empty braces for the failure mean each write from the start, with EIO. An empty failingFile is
// the registry's file itself, and "-journal" the journal beside it.
struct WriteFailureCase {
    const char* name;
    const char* failingFile; // beside the registry's, by its suffix
    WriteFailure failure;
    bool triedAgain; // and then stored
};

// A transaction of many pages: the file is written from its header on, so the pages past the
// first two would be left as they were without the journal.
const WriteFailureCase kWriteFailureCases[] = {
    {"writes of the journal", "-journal", {}, false},
    {"writes of the file past its start", "", {.from = 2 * kPageSize}, false},
    {"syncs of the journal", "-journal", {.call = WriteFailure::Call::Sync}, false},
    {"syncs of the file", "", {.call = WriteFailure::Call::Sync}, false},
    {"one write of the file", "", {.once = true}, true},
    {"writes of the journal on a full disk", "-journal", {.error = ENOSPC}, false},
    {"one write of the journal on a full disk", "-journal", {.once = true, .error = ENOSPC}, true},
    {"deletions of the journal",
     "-journal",
     {.call = WriteFailure::Call::Delete, .error = EPERM},
     false},
};

class UnwritableRegistry : public Registry, public testing::WithParamInterface<WriteFailureCase> {};

TEST_P(UnwritableRegistry, SaysSoInOneLineAndLeavesNoValueHalfWritten)
{
    const auto writeAll = [](char fill) {
        const HKEY key = Create(kGame);
        // Twenty values of 3000 bytes make 60'000 bytes, more than 14 pages, in one transaction.
        // The fill tells the rounds apart.
        for (char16_t name = u'a'; name < u'a' + 20; ++name)
            Set(key, std::u16string(1, name).c_str(), std::string(3000, fill));
        return RegCloseKey(key);
    };
    ASSERT_EQ(writeAll('1'), ERROR_SUCCESS);

    testing::internal::CaptureStderr();
    {
        const FailingWrites failing(File(GetParam().failingFile), GetParam().failure);
        // An error that strikes once is overcome by a second try, so the close succeeds; a lasting
        // one has to come out as the close's result.
        EXPECT_EQ(writeAll('2'), GetParam().triedAgain ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED);
        EXPECT_GT(failing.Failed(), 0);
    }
    // The failure has ended with its block, and the session must be able to write again without
    // adding a line.
    Store(kGame, u"later", "kept");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(File(GetParam().failingFile).string() + " "));
    EXPECT_THAT(said, testing::HasSubstr(std::strerror(GetParam().failure.error)));
    EXPECT_THAT(said, testing::HasSubstr(GetParam().triedAgain ? "succeeded when tried again"
                                                               : "what was being stored is lost"));

    Restart();
    const HKEY key = Create(kGame);
    for (char16_t name = u'a'; name < u'a' + 20; ++name) {
        // The values are either all of the second round or all of the first. A mix would mean that
        // the pages written before the failure were not taken back.
        EXPECT_EQ(Get(key, std::u16string(1, name).c_str()),
                  std::string(3000, GetParam().triedAgain ? '2' : '1'));
    }
    EXPECT_EQ(Get(key, u"later"), "kept");
}

INSTANTIATE_TEST_SUITE_P(WritesFail, UnwritableRegistry, testing::ValuesIn(kWriteFailureCases),
                         [](const auto& tested) {
                             std::string name = tested.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// Temporary files go to the folder for as long as this lasts.
class TemporaryFilesIn {
public:
    explicit TemporaryFilesIn(const fs::path& folder)
    {
        // The value is copied, since setenv may end the life of the text that getenv pointed to.
        if (const char* usual = std::getenv("TMPDIR"))
            m_usual = usual;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFilesIn()
    {
        if (m_usual)
            setenv("TMPDIR", m_usual->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    // Empty where the variable was not set; it is then removed again and not set to an empty text.
    std::optional<std::string> m_usual;
};

// Where no file can be made beside the damaged one, what can be read of it serves from elsewhere,
// and the damaged file is left to be read again the next time.
TEST_F(Registry, WhereNoFreshFileCanBeMadeWhatCanBeReadServesUntilTheEnd)
{
    Store(kGame, u"data", "kept");
    m_device.reset();
    std::string damaged = ContentOf(File());
    Scribble(damaged, 4100, 2100, 1);
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
    // A folder that is not empty at the fresh file's place can be neither opened as a file nor
    // simply removed.
    fs::create_directories(File(".new") / "in the way");
    const fs::path temporary = m_folder.Path() / "temporary";
    fs::create_directory(temporary);
    const TemporaryFilesIn temporaryFiles(temporary);

    // The second start shows that the first changed nothing: the same value is read from the
    // damaged file again, and "late", which was kept only for the session, is gone.
    for (int start = 0; start < 2; ++start) {
        Restart();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
        EXPECT_EQ(Get(Create(kGame), u"late"), std::nullopt);
        Store(kGame, u"late", "for now");
        EXPECT_EQ(Get(Create(kGame), u"late"), "for now");
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr("what could still be read of them, 1 value, serves"));
        // The file that serves meanwhile lies in the temporary folder while the session lasts and
        // is removed at its end.
        EXPECT_FALSE(fs::is_empty(temporary));
        m_device.reset();
        EXPECT_TRUE(fs::is_empty(temporary));
        EXPECT_EQ(ContentOf(File()), damaged);
    }
}

// The fresh file is written where the damaged one is, and a disk that is full there is not a
// folder that cannot be written.
TEST_F(Registry, AFullDiskUnderTheFreshFileIsSaidAsSuchAndWhatCanBeReadServes)
{
    Store(kGame, u"data", "kept");
    m_device.reset();
    std::string damaged = ContentOf(File());
    Scribble(damaged, 4100, 2100, 1);
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
    const fs::path temporary = m_folder.Path() / "temporary";
    fs::create_directory(temporary);
    const TemporaryFilesIn temporaryFiles(temporary);

    Restart();
    testing::internal::CaptureStderr();
    {
        // The writes fail, not the making of the file, so the cause is the full disk and the line
        // has to name it.
        const FailingWrites failing(File(".new"), {.error = ENOSPC});
        EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
        EXPECT_GT(failing.Failed(), 0);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr("cannot write to " + File(".new").string() + " (" +
                                         std::strerror(ENOSPC) + "), "));
    EXPECT_THAT(said, testing::HasSubstr("serves until the program ends"));
    // These words belong to a folder that refuses new files and would send the user after the
    // wrong cause.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("cannot write in")));
    m_device.reset();
    EXPECT_TRUE(ContentOf(File()) == damaged);
    EXPECT_FALSE(fs::exists(File(".new")));
}

// A disk of the folder's own that holds no more files than it is given, as one whose inodes are all
// used does, however much room it has. Fill takes the rest but for those given.
class DiskOfFewFiles {
public:
    explicit DiskOfFewFiles(const fs::path& at) : m_at(at)
    {
        // Sixteen inodes are soon used up, while the size of 1 MB leaves room for data. The mount
        // covers what the folder held until it is undone.
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, "size=1m,nr_inodes=16,mode=0755") != 0)
            throw std::system_error(errno, std::generic_category(), "cannot mount a disk");
    }
    // Detaching works even while something on the disk is still open.
    ~DiskOfFewFiles() { umount2(m_at.c_str(), MNT_DETACH); }
    DiskOfFewFiles(const DiskOfFewFiles&) = delete;
    DiskOfFewFiles& operator=(const DiskOfFewFiles&) = delete;

    void Fill(int leaving = 0)
    {
        // Makes empty files until one cannot be opened. The one that failed is not counted, so
        // m_fillers is the number that exist, and the last ones are removed again for the room to
        // be left.
        while (std::ofstream(Filler(m_fillers)))
            ++m_fillers;
        for (; leaving > 0 && m_fillers > 0; --leaving)
            fs::remove(Filler(--m_fillers));
    }
    void Empty()
    {
        for (; m_fillers > 0; --m_fillers)
            fs::remove(Filler(m_fillers - 1));
    }

private:
    fs::path Filler(int number) const { return m_at / ("filler-" + std::to_string(number)); }

    fs::path m_at;
    int m_fillers = 0;
};

// No room for another file is a full disk too: a write that it fails is tried again, lost with its
// line, and kept once there is room; a salvage says it of its fresh file.
TEST_F(Registry, ADiskWithNoRoomForAnotherFileIsSaidToBeFull)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can mount a disk";
    const std::string full = std::string(" (") + std::strerror(ENOSPC) + ")";
    const std::string lost = "; what was being stored is lost, and the file keeps what it held "
                             "before\n";
    m_device.reset();
    {
        SCOPED_TRACE("the journal, as the session goes on");
        DiskOfFewFiles disk(m_folder.Path());
        Restart();
        Store(kGame, u"data", "first");
        disk.Fill();
        testing::internal::CaptureStderr();
        const HKEY key = Create(kGame);
        // Setting only holds the value in memory; it is the close that needs the journal, for
        // which there is no inode.
        EXPECT_EQ(Set(key, u"data", "second"), ERROR_SUCCESS);
        EXPECT_EQ(RegCloseKey(key), ERROR_REGISTRY_IO_FAILED);
        disk.Empty();
        // The same session writes again once there is room, and only what was refused in between
        // is lost.
        Store(kGame, u"other", "later");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said,
                    testing::EndsWith(": cannot open " + File("-journal").string() + full + lost));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(Get(Create(kGame), u"data"), "first");
        EXPECT_EQ(Get(Create(kGame), u"other"), "later");
        m_device.reset();
    }
    {
        SCOPED_TRACE("the file, at the first start");
        // In the second folder's case it is the folder itself that cannot be made; the line names
        // the registry's file all the same.
        for (const fs::path& dataFolder : {m_folder.Path(), m_folder.Path() / "to be made"}) {
            SCOPED_TRACE(dataFolder.string());
            DiskOfFewFiles disk(m_folder.Path());
            disk.Fill();
            m_device.emplace(TestDeviceOptions{.dataFolder = dataFolder});
            testing::internal::CaptureStderr();
            EXPECT_EQ(Create(kGame), nullptr);
            disk.Empty();
            Store(kGame, u"other", "later");
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_THAT(said,
                        testing::EndsWith(": cannot make " + (dataFolder / "registry.db").string() +
                                          full + "; nothing is kept until it can be made\n"));
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
            // A new session, so the value comes from the file and not from what the last one held.
            m_device.emplace(TestDeviceOptions{.dataFolder = dataFolder});
            EXPECT_EQ(Get(Create(kGame), u"other"), "later");
            m_device.reset();
        }
    }
    {
        SCOPED_TRACE("the fresh file's journal, in a salvage");
        DiskOfFewFiles disk(m_folder.Path());
        Restart();
        Store(kGame, u"data", "kept");
        m_device.reset();
        std::string damaged = ContentOf(File());
        Scribble(damaged, 4100, 2100, 1);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
        // On another disk than the full one, so what was salvaged has somewhere to serve from.
        const TemporaryFolder temporary;
        const TemporaryFilesIn temporaryFiles(temporary.Path());
        // Leaves one inode: the fresh file can be made, but the journal that its first write needs
        // cannot.
        disk.Fill(1);
        Restart();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr("cannot write to " + File(".new").string() + full +
                                             ", so no settings"));
        EXPECT_THAT(said, testing::HasSubstr("serves until the program ends"));
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("cannot write in")));
        m_device.reset();
        EXPECT_TRUE(ContentOf(File()) == damaged);
    }
}

// Another process that holds a read lease on the file, as a user's tool may, and lets go of it
// when the system asks, or never; it ends with the holder.
class LeaseHolder {
public:
    enum class LetsGo { WhenAsked, Never };

    LeaseHolder(const fs::path& file, LetsGo letsGo)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        m_holder = fork();
        if (m_holder == 0) {
            // Static, because the signal handler cannot capture and still has to know the
            // descriptor to release.
            static int leased = -1;
            leased = open(file.c_str(), O_RDONLY);
            if (letsGo == LetsGo::WhenAsked)
                signal(SIGIO, [](int) { fcntl(leased, F_SETLEASE, F_UNLCK); });
            else
                signal(SIGIO, SIG_IGN);
            // Tells the parent whether the lease was granted, since a file system may refuse it.
            const char taken = leased >= 0 && fcntl(leased, F_SETLEASE, F_RDLCK) == 0 ? '+' : '-';
            if (write(ends[1], &taken, 1) != 1)
                _exit(1);
            // An upper limit on the holder's life. A signal that is handled ends the sleep early,
            // so a holder that was asked and let go leaves then; an ignored signal does not wake
            // it.
            sleep(20);
            _exit(0);
        }
        char taken = 0;
        // The constructor waits for the child's byte, so the lease is already in force when a test
        // goes on.
        m_holds = m_holder > 0 && read(ends[0], &taken, 1) == 1 && taken == '+';
        close(ends[0]);
        close(ends[1]);
    }
    ~LeaseHolder()
    {
        if (m_holder > 0) {
            // A holder that ignores the system's request has no other reason to end soon, and the
            // wait leaves no zombie behind.
            kill(m_holder, SIGKILL);
            waitpid(m_holder, nullptr, 0);
        }
    }
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;

    bool Holds() const { return m_holds; }

private:
    pid_t m_holder = -1;
    bool m_holds = false;
};

// A lease is the file's owner's, as a tool that serves or copies the file takes one; asked to let
// go, the holder does, and the open goes on as one that waits would.
TEST_F(Registry, AWriteWaitsForTheHolderOfALeaseToLetGo)
{
    Store(kGame, u"data", "first");
    // A read lease is refused while the file is open for writing, so the session has to end before
    // the holder asks for it.
    m_device.reset();
    const LeaseHolder holder(File(), LeaseHolder::LetsGo::WhenAsked);
    EXPECT_TRUE(holder.Holds());

    Restart();
    testing::internal::CaptureStderr();
    const HKEY key = Create(kGame);
    EXPECT_EQ(Set(key, u"data", "second"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Waiting for a holder that lets go is not a failure, so nothing may be said.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Get(Create(kGame), u"data"), "second");
}

// A tool that holds a read lease on the file and never lets go of it costs one wait at the start,
// none at the end, and is said to hold the file.
TEST_F(Registry, ALeaseThatIsNeverLetGoCostsOneWaitAndIsSaidAsHeldByAnother)
{
    Store(kGame, u"data", "kept");
    m_device.reset();
    const LeaseHolder holder(File(), LeaseHolder::LetsGo::Never);
    ASSERT_TRUE(holder.Holds());

    Restart();
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
    const auto started = std::chrono::steady_clock::now();
    for (const WCHAR* name : {u"one", u"two", u"three"}) {
        const HKEY key = Create(kGame);
        Set(key, name, "lost");
        EXPECT_EQ(RegCloseKey(key), ERROR_REGISTRY_IO_FAILED);
    }
    m_device.reset();
    const auto ended = std::chrono::steady_clock::now();
    const std::string said = testing::internal::GetCapturedStderr();
    // The start may take its one wait. The three closes and the end of the session share half a
    // second, so none of them may wait again for the same holder.
    EXPECT_LT(started - start, std::chrono::milliseconds(2600));
    EXPECT_LT(ended - started, std::chrono::milliseconds(500));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("another process holds " + File().string() + " ("));
}

// Another that holds the file for writing through the end costs the end one wait, not one for each
// key that it writes.
TEST_F(Registry, AnotherThatHoldsTheFileCostsOneWaitForAllTheWritesOfAnEnd)
{
    Store(kGame, u"data", "kept");
    testing::internal::CaptureStderr();
    std::chrono::steady_clock::duration took{};
    {
        platform::Database holder(File());
        // Others can still read, so the keys can be made, but no close gets the lock for writing.
        holder.Execute("BEGIN IMMEDIATE");
        const auto start = std::chrono::steady_clock::now();
        for (const WCHAR* name : {u"one", u"two", u"three"}) {
            const HKEY key = Create(kGame);
            Set(key, name, "lost");
            EXPECT_EQ(RegCloseKey(key), ERROR_REGISTRY_IO_FAILED);
        }
        // Taken while the holder is still there, so letting go of the file is not measured. The
        // limit is for the three closes together.
        took = std::chrono::steady_clock::now() - start;
    }
    Store(kGame, u"later", "kept");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(took, std::chrono::milliseconds(2600));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    Restart();
    EXPECT_EQ(Get(Create(kGame), u"later"), "kept");
    EXPECT_EQ(Get(Create(kGame), u"one"), std::nullopt);
}

// A hot journal whose play-back the disk fails is named in the line, as its other failures are.
TEST_F(Registry, AJournalsFailedReadIsSaidOfTheJournal)
{
    Store(kGame, u"data", "kept");
    m_device.reset();
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        platform::Database database(File());
        database.Execute("BEGIN IMMEDIATE");
        database.Execute("UPDATE key_values SET data = zeroblob(5000)");
        // Leaves without destructors, so the transaction is neither committed nor rolled back and
        // its journal stays behind, as after a crash.
        _exit(0);
    }
    int status = 0;
    // The writer's locks go with its process. With it still running the journal would belong to a
    // transaction under way, not to one to be played back.
    waitpid(writer, &status, 0);
    const fs::path journal = File("-journal");
    ASSERT_TRUE(fs::exists(journal));

    Restart();
    testing::internal::CaptureStderr();
    {
        // By default from is 0 and the failure lasts, so each read of the journal that asks for at
        // least one byte fails, while the registry's file can be read.
        const FailingReads failing(journal, {});
        // Without the journal it is unknown which pages of the file are half changed, so nothing
        // is served from it.
        EXPECT_EQ(Get(Create(kGame), u"data"), std::nullopt);
        EXPECT_GT(failing.Failed(), 0);
        m_device.reset();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said,
                testing::HasSubstr("cannot read " + File().string() + " (reading " +
                                   journal.string() + " failed: " + std::strerror(EIO) + ")"));
    // The journal was left alone, so a start on a disk that reads again plays it back and the old
    // value returns.
    Restart();
    EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
}

struct ReplacementCase {
    const char* name;
    std::function<void(const fs::path& file)> replace;
    // Whether a file that can serve is at the path afterwards, which decides what the test
    // expects.
    bool regular;
};

const ReplacementCase kReplacementCases[] = {
    {"a_fifo",
     [](const fs::path& file) {
         // The session may still have the old file open, and a rename does not disturb that; only
         // the path leads elsewhere from now on.
         fs::rename(file, file.string() + ".moved");
         mkfifo(file.c_str(), 0600);
     },
     false},
    {"a_link_to_a_device",
     [](const fs::path& file) {
         fs::rename(file, file.string() + ".moved");
         fs::create_symlink("/dev/zero", file);
     },
     false},
    {"a_socket",
     [](const fs::path& file) {
         fs::rename(file, file.string() + ".moved");
         // Binding makes the socket at the path, and closing the descriptor does not remove it.
         const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         file.string().copy(address.sun_path, sizeof address.sun_path - 1);
         bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         close(listener);
     },
     false},
    {"a_regular_copy",
     [](const fs::path& file) {
         const fs::path copy = file.string() + ".copy";
         fs::copy_file(file, copy);
         // The same bytes in another file: the path is never without one, and only the file's
         // identity tells that it was replaced.
         fs::rename(copy, file);
     },
     true},
};

class ReplacedRegistry : public Registry, public testing::WithParamInterface<ReplacementCase> {};

TEST_P(ReplacedRegistry, MidSessionIsSaidTrulyAndARegularFileServesFromThenOn)
{
    Store(kGame, u"data", "kept");
    // Reads once, so the replacement comes in the middle of a session that has already used the
    // file.
    EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
    GetParam().replace(File());
    testing::internal::CaptureStderr();
    alarm(10); // an open that waits for the FIFO's other end ends the tests
    const HKEY key = Create(kGame);
    Set(key, u"data", "later");
    const LONG closed = RegCloseKey(key);
    alarm(0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    if (GetParam().regular) {
        EXPECT_EQ(closed, ERROR_SUCCESS);
        EXPECT_THAT(said, testing::HasSubstr("another file took the place of " + File().string()));
        Restart();
        // Read after a restart, so the value must have gone into the file that is now at the path
        // and not into the one that was replaced.
        EXPECT_EQ(Get(Create(kGame), u"data"), "later");
    } else {
        EXPECT_EQ(closed, ERROR_REGISTRY_IO_FAILED);
        EXPECT_THAT(said, testing::HasSubstr(File().string() + " is not a regular file"));
        // What took the file's place is someone else's and may not be cleared away to make room.
        EXPECT_FALSE(fs::is_regular_file(File()));
    }
}

INSTANTIATE_TEST_SUITE_P(Replaced, ReplacedRegistry, testing::ValuesIn(kReplacementCases),
                         [](const auto& tested) { return tested.param.name; });

// Descriptors that run out at the first read leave the session only reading, and what it could
// not read then is read once there are descriptors again.
TEST_F(Registry, ALackOfDescriptorsAtTheFirstReadLeavesTheSessionReading)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' checks of a type need descriptors of their own";
#endif
    Store(kGame, u"data", "first");
    // The new session has not touched the registry yet, so the first read falls into the time
    // without descriptors.
    Restart();
    testing::internal::CaptureStderr();
    std::vector<int> taken;
    // Opens until the process's limit is reached; the check of errno below makes sure that it was
    // this limit that ended the loop.
    for (int file; (file = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(file);
    ASSERT_EQ(errno, EMFILE);
    const bool found = Exists(kGame);
    // Given back before anything is checked or read, since a failing check and the next call may
    // need descriptors themselves.
    for (const int file : taken)
        close(file);
    EXPECT_FALSE(found);
    EXPECT_EQ(Get(Create(kGame), u"data"), "first");
    const HKEY key = Create(kGame);
    Set(key, u"data", "second");
    // Reading works again, but the session stays without writing, because it began without knowing
    // what the file held.
    EXPECT_EQ(RegCloseKey(key), ERROR_REGISTRY_IO_FAILED);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::EndsWith(": cannot read " + File().string() + " (" +
                                        std::strerror(EMFILE) +
                                        "), so no settings, games, best times or statistics will "
                                        "be kept this time\n"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

fs::path TheOnlyRegistryIn(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("solitaires-registry-"))
            found.push_back(entry.path() / "registry.db");
    }
    // None or several give an empty path, whose permissions then do not match, so the check that
    // uses it fails.
    return found.size() == 1 ? found.front() : fs::path();
}

std::string Octal(fs::perms mode)
{
    std::ostringstream octal;
    // Modes are compared as text so that a failure shows 640 and not the decimal 416.
    octal << std::oct << static_cast<unsigned>(mode);
    return octal.str();
}

TEST_F(Registry, TheFileThatReplacesADamagedOneTakesItsMode)
{
    const fs::path temporary = m_folder.Path() / "temporary";
    fs::create_directory(temporary);
    const TemporaryFilesIn temporaryFiles(temporary);
    // A umask of 077 would make a new file 0600 where 0644 is asked for, so the mode has to be set
    // and not just passed at the making. In the last case the fresh file cannot lie beside the
    // damaged one and serves from the temporary folder.
    const struct {
        fs::perms mode;
        mode_t umask;
        bool beside;
    } cases[] = {{fs::perms(0600), 022, true},
                 {fs::perms(0640), 022, true},
                 {fs::perms(0644), 077, true},
                 {fs::perms(0640), 022, false}};
    for (const auto& tried : cases) {
        Restart();
        Store(kGame, u"data", "lost");
        Restart();
        Damage(kPageSize);
        fs::permissions(File(), tried.mode);
        if (!tried.beside)
            fs::create_directories(File(".new") / "in the way");

        // The umask holds for the whole process, so it is set for the one call that makes the
        // fresh file and put back at once.
        const mode_t usualUmask = umask(tried.umask);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Exists(kGame));
        testing::internal::GetCapturedStderr();
        umask(usualUmask);
        const fs::path fresh = tried.beside ? File() : TheOnlyRegistryIn(temporary);
        EXPECT_EQ(Octal(fs::status(fresh).permissions()), Octal(tried.mode)) << fresh;
        if (!tried.beside) {
            // The folder around it admits its owner alone, whatever the mode of the file inside.
            EXPECT_EQ(Octal(fs::status(fresh.parent_path()).permissions()), "700");
        }

        m_device.reset();
        // Removes the obstacle of the last case; in the others there is nothing to remove, which
        // is no error.
        fs::remove_all(File(".new"));
    }
}

// What is said on standard error while the function runs, then what it gives, from a process of
// its own. Modes do not keep the superuser out, so where this is the superuser, that process is
// nobody's, and so are the folder and what it holds.
std::string SaidAndGivenWhereModesHoldBack(const fs::path& folder,
                                           const std::function<std::string()>& run)
{
    const passwd* nobody = getpwnam("nobody");
    const bool asNobody = geteuid() == 0;
    if (asNobody) {
        EXPECT_NE(nobody, nullptr);
        if (!nobody)
            return "";
        EXPECT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        // Goes one level deep, so what lies in folders below keeps its owner. lchown changes a
        // link itself and not what it leads to.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            EXPECT_EQ(lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The groups go first and the user last, because a process that is no longer the superuser
        // may not change its groups.
        if (dup2(ends[1], STDERR_FILENO) < 0 ||
            (asNobody && (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
                          setuid(nobody->pw_uid) != 0)))
            _exit(EXIT_FAILURE);
        const std::string given = run();
        // The result follows what was said through the same pipe, so the returned text ends with
        // it. The exit status tells the parent whether it was written whole.
        _exit(write(STDERR_FILENO, given.data(), given.size()) == std::ssize(given) ? 0 : 1);
    }
    // Without this the loop below would wait for an end that its own copy of the writing side
    // holds off.
    close(ends[1]);
    std::string said;
    char part[512];
    // Reads to the end before waiting for the child, which might otherwise block on a full pipe
    // and never leave.
    for (ssize_t length; (length = read(ends[0], part, sizeof part)) > 0;)
        said.append(part, length);
    close(ends[0]);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    return said;
}

TEST_F(Registry, ADamagedFileMadeReadOnlyGivesUpWhatCanBeReadAndKeepsItsMode)
{
    Store(kGame, u"data", "kept");
    m_device.reset();
    std::string damaged = ContentOf(File());
    Scribble(damaged, 4100, 2100, 1);
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
    fs::permissions(File(), fs::perms(0444));
    Restart();

    const std::string said = SaidAndGivenWhereModesHoldBack(m_folder.Path(), [] {
        const HKEY key = Create(kGame);
        return "data: " + Get(key, u"data").value_or("(lost)") + "\n";
    });
    EXPECT_THAT(said, testing::HasSubstr("keeps the 1 value that could still be read"));
    EXPECT_THAT(said, testing::HasSubstr("cannot write to " + File().string() + ", "));
    EXPECT_THAT(said, testing::EndsWith("data: kept\n"));
    // Two lines are the registry's, the salvage and the file that cannot be written, and the third
    // is the text given back.
    EXPECT_EQ(std::ranges::count(said, '\n'), 3) << said;
    // The fresh file takes over the mode as well, so the user's choice that it be read-only
    // outlasts the salvage.
    EXPECT_EQ(Octal(fs::status(File()).permissions()), "444");
    EXPECT_TRUE(ContentOf(File(".damaged-1")) == damaged);
}

// The links are the user's, and the damaged file is kept where the user keeps the file.
TEST_F(Registry, ADamagedFileBehindLinksIsReplacedWhereTheyLead)
{
    const fs::path elsewhere = m_folder.Path() / "elsewhere";
    const fs::path real = elsewhere / "kept" / "settings";
    fs::create_directories(real.parent_path());
    fs::create_symlink(real, elsewhere / "link");
    // Two links in a row, so following just the first would not be enough. The file itself is made
    // by the store through them.
    fs::create_symlink(elsewhere / "link", File());
    Store(kGame, u"data", "kept");
    m_device.reset();
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
    std::string damaged = ContentOf(real);
    Scribble(damaged, 4100, 2100, 1);
    std::ofstream(real, std::ios::binary | std::ios::trunc) << damaged;

    Restart();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
    const std::string said = testing::internal::GetCapturedStderr();
    // Resolved, because the folder of the tests may itself be reached through a link, and the line
    // names the place where the file really is.
    const fs::path aside = fs::canonical(real).string() + ".damaged-1";
    EXPECT_THAT(said, testing::HasSubstr("moved to " + aside.string() + "\n"));
    std::error_code notALink;
    EXPECT_EQ(fs::read_symlink(File(), notALink), elsewhere / "link");
    EXPECT_EQ(fs::read_symlink(elsewhere / "link", notALink), real);
    EXPECT_TRUE(ContentOf(aside) == damaged);
    // Looks at the entry itself, so that even a link which leads nowhere would be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(File(".damaged-1"))));

    Restart();
    EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
    // The fresh file must be sound: a second start may not find damage again and set another one
    // aside.
    EXPECT_FALSE(fs::exists(fs::symlink_status(real.string() + ".damaged-2")));
}

// SQLite makes the journal beside the file that it opens, where the user's link leads.
TEST_F(Registry, AJournalThatCannotBeMadeWhereALinkLeadsIsSaidWithThatFolder)
{
    const fs::path elsewhere = m_folder.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path real = elsewhere / "settings";
    fs::create_symlink(real, File());
    Store(kGame, u"data", "kept");
    m_device.reset();
    // The file may be written by anyone but its folder by no one, so it is the making of the
    // journal that fails and not the open of the file.
    fs::permissions(real, fs::perms(0666));
    fs::permissions(elsewhere, fs::perms(0555));
    Restart();

    const std::string said = SaidAndGivenWhereModesHoldBack(m_folder.Path(), [] {
        const HKEY key = Create(kGame);
        Set(key, u"data", "lost");
        const LONG closed = RegCloseKey(key);
        return "closed: " + std::to_string(closed) +
               ", data: " + Get(Create(kGame), u"data").value_or("(lost)") + "\n";
    });
    EXPECT_THAT(said, testing::HasSubstr(": cannot make the journal of " + File().string() +
                                         " in " + elsewhere.string() + " (" +
                                         std::strerror(EACCES) + "), so no settings"));
    EXPECT_THAT(said, testing::EndsWith("closed: " + std::to_string(ERROR_REGISTRY_IO_FAILED) +
                                        ", data: kept\n"));
    // One line is the registry's and one is the text given back. Neither of the two calls after
    // the first adds another.
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    // The folder of the tests could not be emptied otherwise.
    fs::permissions(elsewhere, fs::perms(0755));
}

using SystemOpen = int (*)(const char*, int, int);
// Filled by system_calls::Replace with the function that was there; the replacements are plain
// functions, so they reach it through this global.
SystemOpen g_openBelow = nullptr;
std::string g_turnedIntoAFIFO;

// Between the look at the journal and its open, as another who can write the folder could.
int OpenAfterTurningIntoAFIFO(const char* name, int flags, int mode)
{
    // The removal succeeds only where there is such a file, so a journal that does not exist yet
    // is opened as usual.
    if (name == g_turnedIntoAFIFO && fs::remove(name))
        mkfifo(name, 0600);
    return g_openBelow(name, flags, mode);
}

// A device that fails every write, as the superuser could put one at the journal's place; a link
// to one is never followed, since SQLite opens a journal without following links.
int OpenAfterTurningIntoADevice(const char* name, int flags, int mode)
{
    if (name == g_turnedIntoAFIFO) {
        std::error_code ignored;
        // Unlike with the FIFO, it does not matter whether the journal was there: the device is
        // put in its place before the open in either case.
        fs::remove(name, ignored);
        mknod(name, S_IFCHR | 0666, makedev(1, 7));
    }
    return g_openBelow(name, flags, mode);
}

using PositionedWrite = ssize_t (*)(int, const void*, size_t, off_t);
PositionedWrite g_pwriteBelow = nullptr;
int g_writesToDevices = 0;

ssize_t PwriteCountingDevices(int file, const void* data, size_t size, off_t offset)
{
    // Looks at what the descriptor really leads to, so a write to a device is counted whatever
    // name it was opened by.
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISCHR(status.st_mode))
        ++g_writesToDevices;
    return g_pwriteBelow(file, data, size, offset);
}

TEST_F(Registry, NothingButARegularFileIsWrittenAtTheJournalsPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a device";
    Store(kGame, u"data", "kept");
    const fs::path journal = File("-journal");
    g_turnedIntoAFIFO = journal.string();
    g_writesToDevices = 0;
    ASSERT_TRUE(system_calls::Replace("pwrite64", g_pwriteBelow, &PwriteCountingDevices));
    ASSERT_TRUE(system_calls::Replace("open", g_openBelow, &OpenAfterTurningIntoADevice));
    testing::internal::CaptureStderr();
    const HKEY key = Create(kGame);
    Set(key, u"data", "lost");
    const LONG closed = RegCloseKey(key);
    // Put back before the checks, so that nothing after this runs with replaced calls.
    system_calls::Restore("open", g_openBelow);
    system_calls::Restore("pwrite64", g_pwriteBelow);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(closed, ERROR_REGISTRY_IO_FAILED);
    // The device would fail the write anyway, so the result alone does not tell. The count shows
    // that it was refused for what it is, before a byte went to it.
    EXPECT_EQ(g_writesToDevices, 0);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::EndsWith(": " + journal.string() +
                                        " is not a regular file, so no settings, games, best "
                                        "times or statistics will be kept this time\n"));
    EXPECT_EQ(fs::symlink_status(journal).type(), fs::file_type::character);
    // The test made the device, and the registry leaves it where it is, so it has to go before the
    // next start.
    fs::remove(journal);
    Restart();
    EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
}

using SystemFcntl = int (*)(int, int, ...);
SystemFcntl g_fcntlBelow = nullptr;

// As a file system that has no locks to give, or has run out of them.
int FcntlWithoutLocks(int file, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    // Only the requests that take or release a lock are refused. The other commands go on with
    // their argument as it came.
    if (command == F_SETLK || command == F_SETLKW) {
        errno = ENOLCK;
        return -1;
    }
    return g_fcntlBelow(file, command, argument);
}

TEST_F(Registry, LocksThatTheSystemRefusesAreSaidAtOnceWithTheirCause)
{
    Store(kGame, u"data", "kept");
    // A new session, so that its first look at the file already meets the refusal.
    Restart();
    ASSERT_TRUE(system_calls::Replace("fcntl", g_fcntlBelow, &FcntlWithoutLocks));
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> read = Get(Create(kGame), u"data");
    EXPECT_EQ(Create(kGame), nullptr);
    m_device.reset();
    // Includes the end of the session. A lock that another holds is worth waiting for, but one
    // that the system cannot give is not, so half a second has to do.
    const auto took = std::chrono::steady_clock::now() - start;
    system_calls::Restore("fcntl", g_fcntlBelow);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, std::nullopt);
    EXPECT_LT(took, std::chrono::milliseconds(500));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(File().string() + " (" + std::strerror(ENOLCK) + ")"));
    Restart();
    // Nothing was wrong with the file, so the next session reads it as before.
    EXPECT_EQ(Get(Create(kGame), u"data"), "kept");
}

TEST_F(Registry, AJournalTurnedIntoAFIFOAfterItIsLookedAtIsRefusedWithoutWaiting)
{
    Store(kGame, u"data", "kept");
    m_device.reset();
    const fs::path journal = File("-journal");
    // A journal with content beside the file looks like one left by a crash, so the registry has
    // to open it before it may read.
    std::ofstream(journal) << "not empty, or it would not be looked for";
    Restart();
    g_turnedIntoAFIFO = journal.string();
    ASSERT_TRUE(system_calls::Replace("open", g_openBelow, &OpenAfterTurningIntoAFIFO));
    testing::internal::CaptureStderr();
    alarm(10); // an open that waits for the FIFO's other end ends the tests
    const std::optional<std::string> read = Get(Create(kGame), u"data");
    alarm(0);
    system_calls::Restore("open", g_openBelow);
    const std::string said = testing::internal::GetCapturedStderr();
    // As long as a journal may be waiting to be played back, the file cannot be trusted to be
    // consistent, so nothing is read.
    EXPECT_EQ(read, std::nullopt);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::EndsWith(": " + journal.string() +
                                        " is not a regular file, so no "
                                        "settings, games, best times or statistics will be kept "
                                        "this time\n"));
    EXPECT_EQ(fs::symlink_status(journal).type(), fs::file_type::fifo);
}

TEST_F(Registry, WhatKeepsTheFileFromUseIsSaidOnceAndPlayGoesOn)
{
    const fs::path asFile = m_folder.Path() / "file";
    std::ofstream{asFile};
    const fs::path asFolder = m_folder.Path() / "folder";
    // A folder stands where the file should be, while in the other case a file stands where the
    // folder should be.
    fs::create_directories(asFolder / "registry.db");
    const std::pair<fs::path, std::string> cases[] = {
        {asFile, "cannot write in " + asFile.string() + ", "},
        {asFolder, (asFolder / "registry.db").string() + " is not a regular file, "},
    };

    for (const auto& [dataFolder, cause] : cases) {
        m_device.emplace(TestDeviceOptions{.dataFolder = dataFolder});
        testing::internal::CaptureStderr();
        // Six calls fail in the same way, and the line may come with the first of them only.
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_EQ(Create(kGame), nullptr);
            EXPECT_FALSE(Exists(kGame));
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, testing::HasSubstr(cause));
    }
}

} // namespace
