#include "platform/registry.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const WCHAR* kGame = u"Software\\Game";
constexpr std::streamoff kPageSize = 4096;

HKEY Create(const WCHAR* path, DWORD* disposition = nullptr)
{
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, u"appData", REG_OPTION_NON_VOLATILE, 0, nullptr,
                    &key, disposition);
    return key;
}

bool Exists(const WCHAR* path)
{
    HKEY key = nullptr;
    return RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, 0, &key) == ERROR_SUCCESS &&
           RegCloseKey(key) == ERROR_SUCCESS;
}

LONG Set(HKEY key, const WCHAR* name, std::string_view bytes)
{
    return RegSetValueExW(key, name, 0, REG_BINARY, bytes.data(), bytes.size());
}

std::optional<std::string> Get(HKEY key, const WCHAR* name)
{
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string bytes(size, '?');
    RegQueryValueExW(key, name, nullptr, nullptr, bytes.data(), &size);
    return bytes;
}

void Store(const WCHAR* path, const WCHAR* name, std::string_view bytes)
{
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

    void Restart() { m_device.emplace(TestDeviceOptions{.dataFolder = m_folder.Path()}); }
    fs::path File(const std::string& suffix = "") const
    {
        return m_folder.Path() / ("registry.db" + suffix);
    }

    std::string Damage(std::streamoff from) const
    {
        const std::string damaged =
            ContentOf(File()).substr(0, from) + std::string(kPageSize * 4, 'x');
        std::ofstream(File(), std::ios::binary) << damaged;
        return damaged;
    }

    TemporaryFolder m_folder;
    std::optional<TestDevice> m_device;
};

TEST_F(Registry, IsNotTouchedUntilItIsUsed)
{
    m_device.reset();
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(Registry, KeepsKeysAndValuesUnderNamesOfAnyCase)
{
    DWORD disposition = 0;
    RegCloseKey(Create(u"Software\\Spiel für '); --", &disposition));
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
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
    RegSetValueExW(key, u"data", 0, REG_DWORD, "abcdef", 6);

    char bytes[] = "????";
    DWORD type = 0;
    DWORD size = 2;
    EXPECT_EQ(RegQueryValueExW(key, u"data", nullptr, &type, bytes, &size), ERROR_MORE_DATA);
    EXPECT_STREQ(bytes, "ab??");
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 6);
}

TEST_F(Registry, DeletingTakesTheKeysBelowButNoNamesake)
{
    Store(u"games\\slot1\\inner", u"data", "old");
    Store(u"games\\slot10", u"data", "kept");
    const HKEY open = Create(u"games\\slot1");
    Set(open, u"data", "unsaved");

    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"games\\slot1"), ERROR_SUCCESS);
    EXPECT_EQ(Set(open, u"data", "late"), ERROR_KEY_DELETED);
    RegCloseKey(open);
    EXPECT_EQ(Set(open, u"data", "later"), ERROR_INVALID_HANDLE);

    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"games\\slot1"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Get(Create(u"games\\slot1\\inner"), u"data"), std::nullopt);
    EXPECT_TRUE(Exists(u"games\\slot10"));
}

TEST_F(Registry, ClosingOneKeyStoresNothingOfAnother)
{
    Store(kGame, u"data", "old");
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
        close(reports[1]);

        char stored = 0;
        ASSERT_EQ(read(reports[0], &stored, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &stored, 1) == 1) {
        }
        close(reports[0]);

        const HKEY key = Create(kGame);
        const std::string first = Get(key, u"first").value();
        EXPECT_TRUE(first[0] == stored || first[0] == stored + 1);
        EXPECT_TRUE(first == std::string(kPageSize * 50, first[0]) && Get(key, u"second") == first);
    }
}

TEST_F(Registry, EachDamagedFileIsSetAsideWithOneLineAndAFreshOneServes)
{
    std::vector<std::string> damaged;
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
    std::fstream(File()).seekp(kWriteVersionOffset).put('x');

    Store(kGame, u"data", "kept");
    EXPECT_TRUE(fs::exists(File(".damaged-1")));
}

TEST_F(Registry, DamageFoundAtALaterQueryLosesNothingThatIsBeingWritten)
{
    Store(kGame, u"data", "lost");
    const HKEY key = Create(kGame);
    Set(key, u"fresh", "kept");
    Damage(0);
    std::ofstream(File("-journal")) << '\0';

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
    const rlimit tight{fileSize, usual.rlim_max};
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
        Set(key, u"large", std::string(kPageSize * 50, 'x'));
        EXPECT_EQ(CloseWithRoomFor(key, room), ERROR_REGISTRY_IO_FAILED);
        EXPECT_EQ(Get(Create(kGame), u"data"), "old");
    }
    Store(kGame, u"data", "new");
}

// Permissions would not keep the superuser out, but a file in the folder's place does.
TEST_F(Registry, CallsFailForAsLongAsTheFolderCannotBeMade)
{
    const fs::path obstacle = m_folder.Path() / "obstacle";
    std::ofstream{obstacle};
    m_device.emplace(TestDeviceOptions{.dataFolder = obstacle / "data"});

    const HKEY key = Create(kGame);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(Set(key, u"data", "x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

    fs::remove(obstacle);
    Store(kGame, u"data", "x");
}

} // namespace
