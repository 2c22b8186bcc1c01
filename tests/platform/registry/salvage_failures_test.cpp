/*
 * Checks that a damaged registry file stays byte for byte as it was when a system call fails
 * during its salvage, and that the next start without the failure recovers the saved games. A
 * FailingCalls object swaps open or fstat for a function that fails chosen calls on one file and
 * forwards the others. Such a function takes no context of its own, so the target, the error, the
 * counts and the real functions' addresses reach it through g_failing. That state must exist
 * before a call is replaced and outlast the replacement.
 */
#include "platform/registry.h"
#include "tests/platform/registry/registry_pages.h"
#include "tests/platform/registry/system_calls.h"
#include "tests/support/test_device.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

using Open = int (*)(const char*, int, mode_t);
using Look = int (*)(int, struct stat*);

// Which call of those that only read the file the system fails, as a salvage's are: the store's own
// connection writes.
struct FailingCall {
    const char* name;
    const char* call; // as SQLite's unix file system names it
    int failingOpen;  // of those only for reading, from 1; 0 for every look at their size
    int error;
};

struct Failing {
    std::string file;
    FailingCall failing;
    int opens = 0;
    int failed = 0;
    Open open = nullptr;
    Look look = nullptr;
};

// Filled while a FailingCalls lives. The replacements dereference it unchecked, and there is one
// for the process, so two FailingCalls must not overlap.
std::optional<Failing> g_failing;

int FailingOpen(const char* name, int flags, mode_t mode)
{
    // The increment comes last, so only read-only opens of this file count. With failingOpen 2,
    // the first such open makes opens 1 and goes through, the second makes it 2 and fails, and the
    // third goes through again.
    if (name == g_failing->file && (flags & O_ACCMODE) == O_RDONLY &&
        ++g_failing->opens == g_failing->failing.failingOpen) {
        ++g_failing->failed;
        errno = g_failing->failing.error;
        return -1;
    }
    return g_failing->open(name, flags, mode);
}

int FailingLook(int file, struct stat* status)
{
    struct stat ofFile {};
    // A descriptor carries no name, so inode and device tell whether it is the target file. Unlike
    // the open, this fails at every match, not once.
    if (g_failing->look(file, status) == 0 && stat(g_failing->file.c_str(), &ofFile) == 0 &&
        status->st_ino == ofFile.st_ino && status->st_dev == ofFile.st_dev &&
        (fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        ++g_failing->failed;
        errno = g_failing->failing.error;
        return -1;
    }
    return 0;
}

class FailingCalls {
public:
    FailingCalls(const fs::path& file, const FailingCall& failing)
    {
        // Must precede Replace, which is handed a member of g_failing.
        g_failing.emplace(Failing{.file = file.string(), .failing = failing});
        if (failing.failingOpen)
            system_calls::Replace("open", g_failing->open, &FailingOpen);
        else
            system_calls::Replace("fstat", g_failing->look, &FailingLook);
    }
    ~FailingCalls()
    {
        // Both calls are restored before the state goes, since the replacements read it.
        system_calls::Restore("open", g_failing->open);
        system_calls::Restore("fstat", g_failing->look);
        g_failing.reset();
    }
    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;

    int Failed() const { return g_failing->failed; }
};

std::string ContentOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

const FailingCall kFailingCalls[] = {
    {"the first open for reading, on a failing disk", "open", 1, EIO},
    {"the second open for reading, with no descriptor left", "open", 2, EMFILE},
    {"the look at the size of a file opened for reading", "fstat", 0, EIO},
};

class SalvageThatTheSystemFails : public testing::TestWithParam<FailingCall> {
protected:
    fs::path File(const std::string& suffix = "") const
    {
        return m_folder.Path() / ("registry.db" + suffix);
    }

    TemporaryFolder m_folder;
    // Declared after m_folder, so it is destroyed first, while the folder still exists.
    std::optional<TestDevice> m_device;
};

// Two saved games among the rest, and the index's root torn, which a salvage gives up whole.
TEST_P(SalvageThatTheSystemFails, LeavesTheFileAsItIsAndTheNextSoundStartKeepsTheGames)
{
    std::vector<StoredValue> values = ProgramLikeValues();
    std::erase_if(values, [](const StoredValue& value) {
        return value.path.starts_with(u"Software\\Game\\gameState") && value.path.back() != u'0' &&
               value.path.back() != u'1';
    });
    m_device.emplace(TestDeviceOptions{.dataFolder = m_folder.Path()});
    for (const StoredValue& value : values) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, value.path.c_str(), 0, nullptr, 0, 0, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExW(key, value.name.c_str(), 0, REG_BINARY, value.data.data(),
                                 value.data.size()),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
    // Closes the registry before its file is read and overwritten.
    m_device.reset();
    std::string damaged = ContentOf(File());
    const std::size_t index = RootPageOf(File(), "sqlite_autoindex_key_values_1");
    // SQLite puts cells at the end of a page, so the header at its start survives while the cells
    // in the second half are lost.
    std::fill_n(damaged.begin() + PageStart(index) + kPageSize / 2, kPageSize / 2, '\0');
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;

    m_device.emplace(TestDeviceOptions{.dataFolder = m_folder.Path()});
    testing::internal::CaptureStderr();
    {
        const FailingCalls failing(File(), GetParam());
        for (const StoredValue& value : values)
            Get(value);
        // Without this, a salvage that never reached the failing call would go unnoticed.
        EXPECT_GT(failing.Failed(), 0);
        // Closes the registry while the call still fails and stderr is still captured.
        m_device.reset();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(File().string()));
    EXPECT_THAT(said, testing::HasSubstr(std::strerror(GetParam().error)));
    EXPECT_TRUE(ContentOf(File()) == damaged);
    EXPECT_FALSE(fs::exists(File(".damaged-1")));
    EXPECT_FALSE(fs::exists(File(".new")));

    // The same damaged file again, now with the real calls back.
    m_device.emplace(TestDeviceOptions{.dataFolder = m_folder.Path()});
    testing::internal::CaptureStderr();
    for (const StoredValue& value : values) {
        if (value.path.starts_with(u"Software\\Game\\gameState")) {
            EXPECT_EQ(Get(value), value.data);
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(" keeps the "));
    EXPECT_TRUE(ContentOf(File(".damaged-1")) == damaged);
}

INSTANTIATE_TEST_SUITE_P(Failing, SalvageThatTheSystemFails, testing::ValuesIn(kFailingCalls),
                         [](const auto& tested) {
                             // Test names take only letters, digits and underscores: "reading, on"
                             // becomes "reading__on".
                             std::string name = tested.param.name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
