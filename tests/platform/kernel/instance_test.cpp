#include "platform/kernel/instance_lock.h"
#include "tests/platform/windows/probe.h"
#include "tests/support/runtime_folder.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

HWND FindRunning()
{
    return FindWindowW(u"Elsewhere", nullptr);
}

sigset_t TheRaiseSignal()
{
    sigset_t raise;
    sigemptyset(&raise);
    sigaddset(&raise, platform::kRaiseSignal);
    return raise;
}

// As the main loop of the instance does, within ten seconds.
bool AnswerTheRaise(const sigset_t& raise)
{
    const timespec wait = {.tv_sec = 10};
    if (sigtimedwait(&raise, nullptr, &wait) != platform::kRaiseSignal)
        return false;
    platform::InstanceLock::Current().Answer();
    return true;
}

class Instances : public WindowTest {
protected:
    RuntimeFolder m_runtimeFolder;
};

TEST_F(Instances, AWindowIsFoundByItsClassInThisProcessOrTheOneThatHoldsTheLock)
{
    Probe window(kPlain);
    EXPECT_EQ(FindWindowW(u"Probe", nullptr), window);
    EXPECT_EQ(FindWindowW(u"Probe", u"Another"), nullptr);
    EXPECT_EQ(FindRunning(), nullptr) << "this one takes the lock";

    // A forked process does not inherit the lock, so to it this one is the running instance,
    // which answers as its main loop would.
    const sigset_t raise = TheRaiseSignal();
    sigset_t before;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &raise, &before), 0);
    const pid_t second = fork();
    if (second == 0)
        _exit(SetForegroundWindow(FindRunning()) ? 0 : 1);
    const bool asked = AnswerTheRaise(raise);
    int status = -1;
    waitpid(second, &status, 0);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_TRUE(asked);
    EXPECT_EQ(status, 0);

    m_user.Send(platform::input::RaiseRequested{});
    EXPECT_EQ(m_device.Host().TimesRaised(), 1);
}

// Setting up a forked process: another user, a namespace of its own.
using Preparation = std::function<void()>;

[[noreturn]] void Fail(const char* what)
{
    perror(what);
    _exit(101);
}

void BecomeNobody()
{
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
        setuid(nobody->pw_uid) != 0)
        Fail("cannot become nobody");
}

void HoldForReading(const fs::path& file)
{
    struct flock reading = {.l_type = F_RDLCK, .l_whence = SEEK_SET};
    const int opened = open(file.c_str(), O_RDONLY);
    if (opened < 0 || fcntl(opened, F_SETLK, &reading) != 0)
        Fail("cannot hold the lock file for reading");
}

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kArchitecture = 0;
#endif

// As a sandbox's filter does: each call given fails with its error.
void Refuse(std::initializer_list<std::pair<long, int>> calls)
{
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const auto& [call, error] : calls) {
        program.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        program.push_back(
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0)
        Fail("cannot filter system calls");
}

// How a holder plays the part of the main loop when it is asked to come forward.
enum class Answers { kEachTime, kNever, kNeverLooks };

// Another process with a device on the folder, which tells whether it runs, and then of each
// request to come forward that it takes.
class Holder {
public:
    explicit Holder(const fs::path& dataFolder, const Preparation& prepare = {},
                    Answers answers = Answers::kEachTime)
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (m_id = fork()) < 0)
            throw std::runtime_error("cannot start a holder");
        if (m_id == 0) {
            close(ends[0]);
            if (prepare)
                prepare();
            Hold(dataFolder, answers, ends[1]);
        }
        close(ends[1]);
        m_reports = ends[0];
        const auto report = Heard(10'000);
        if (!report)
            throw std::runtime_error("the holder did not start");
        m_runs = *report == '+';
    }

    ~Holder()
    {
        Kill();
        close(m_reports);
    }

    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool Runs() const { return m_runs; }
    pid_t Id() const { return m_id; }
    bool Raised() { return Heard(10'000).has_value(); }
    bool NotRaised() { return !Heard(300).has_value(); }

    void Stop()
    {
        int status = 0;
        if (kill(m_id, SIGSTOP) != 0 || waitpid(m_id, &status, WUNTRACED) != m_id ||
            !WIFSTOPPED(status))
            throw std::runtime_error("cannot stop the holder");
    }

    void Continue()
    {
        if (kill(m_id, SIGCONT) != 0)
            throw std::runtime_error("cannot let the holder go on");
    }

    void Kill()
    {
        if (m_id > 0) {
            kill(m_id, SIGKILL);
            waitpid(std::exchange(m_id, 0), nullptr, 0);
        }
    }

private:
    // The signal is blocked before the lock can be seen, so that none is lost.
    [[noreturn]] static void Hold(const fs::path& dataFolder, Answers answers, int reports)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const sigset_t raise = TheRaiseSignal();
        sigprocmask(SIG_BLOCK, &raise, nullptr);
        try {
            TestDevice device{{.dataFolder = dataFolder}};
            const char* runs = answers == Answers::kNeverLooks || !FindRunning() ? "+" : "-";
            if (write(reports, runs, 1) == 1) {
                int signal = 0;
                while (sigwait(&raise, &signal) == 0) {
                    if (answers == Answers::kEachTime)
                        platform::InstanceLock::Current().Answer();
                    if (write(reports, "!", 1) != 1)
                        break;
                }
            }
        } catch (...) {
        }
        _exit(1);
    }

    std::optional<char> Heard(int milliseconds)
    {
        pollfd reports{.fd = m_reports, .events = POLLIN};
        char report = 0;
        if (poll(&reports, 1, milliseconds) == 1 && read(m_reports, &report, 1) == 1)
            return report;
        return std::nullopt;
    }

    pid_t m_id = 0;
    int m_reports = -1;
    bool m_runs = false;
};

// How a second start on the folder in a forked process went, and what it said on standard error.
struct SecondStart {
    enum Outcome { kRuns = 10, kRaisedTheFirst, kRaisedNothing };

    int outcome;
    std::string said;
};

int StartOn(const fs::path& dataFolder)
{
    TestDevice device{{.dataFolder = dataFolder}};
    const HWND running = FindRunning();
    if (!running)
        return SecondStart::kRuns;
    return SetForegroundWindow(running) ? SecondStart::kRaisedTheFirst
                                        : SecondStart::kRaisedNothing;
}

SecondStart StartSecond(const fs::path& dataFolder, const Preparation& prepare = {})
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot start a second instance");
    const pid_t second = fork();
    if (second == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDERR_FILENO);
        if (prepare)
            prepare();
        int outcome = 100;
        try {
            outcome = StartOn(dataFolder);
        } catch (...) {
        }
        _exit(outcome);
    }
    close(ends[1]);
    std::string said;
    char buffer[256];
    for (ssize_t length; (length = read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(length));
    close(ends[0]);
    int status = 0;
    waitpid(second, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

// A process in a process namespace of its own, as in a sandbox, sees no process outside it.
void EnterProcessNamespace()
{
    if (unshare(CLONE_NEWPID) != 0)
        Fail("unshare");
    const pid_t inside = fork();
    if (inside < 0)
        Fail("fork");
    if (inside > 0) {
        int status = 0;
        waitpid(inside, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 102);
    }
}

// In a mount namespace of the process's own.
Preparation BindFolder(const fs::path& folder, const fs::path& at, bool readOnly)
{
    return [folder, at, readOnly] {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            (readOnly &&
             mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0))
            Fail("cannot bind the folder");
    };
}

// As another user, in a mount namespace of its own whose /proc hides other users' processes.
Preparation AsUserBehindHiddenProc(uid_t user, const char* hidepid)
{
    return [user, hidepid] {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("proc", "/proc", "proc", 0, hidepid) != 0 || setgroups(0, nullptr) != 0 ||
            setgid(user) != 0 || setuid(user) != 0)
            Fail("cannot hide other users' processes");
    };
}

// A disk of 64 KiB, in memory, which Fill leaves with no room for another block.
class SmallDisk {
public:
    SmallDisk(const fs::path& at, const std::string& mode) : m_at(at)
    {
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=64k,mode=" + mode).c_str()) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot mount a small disk");
    }
    ~SmallDisk() { umount2(m_at.c_str(), MNT_DETACH); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    void Fill() const
    {
        std::ofstream filler(m_at / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

private:
    fs::path m_at;
};

std::string NameOfThisUser()
{
    const passwd* account = getpwuid(geteuid());
    return account ? account->pw_name : "user " + std::to_string(geteuid());
}

std::string OnlyLine(const SecondStart& start)
{
    return std::ranges::count(start.said, '\n') == 1 ? start.said : "not one line: " + start.said;
}

// Modes do not keep the superuser out, and only it can mount and change owners. A macro, since a
// skip leaves only the function that it is in.
#define REQUIRE_ROOT()                                                                             \
    if (geteuid() != 0)                                                                            \
    GTEST_SKIP() << "needs the superuser"

class InstancesOfAFolder : public testing::Test {
protected:
    // The users' own folders are made under this test's, and another user can reach what it holds.
    InstancesOfAFolder()
    {
        fs::permissions(m_folder.Path(), fs::perms(0755));
        fs::create_directory(Temporary());
        fs::permissions(Temporary(), fs::perms(01777));
        Save("TMPDIR");
        Save("XDG_RUNTIME_DIR");
        setenv("TMPDIR", Temporary().c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }

    ~InstancesOfAFolder() override
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    fs::path Temporary() const { return m_folder.Path() / "tmp"; }

    // As a start from another session, or from outside any, which shares no lock of the user's.
    // Another user can use its temporary folder too.
    Preparation InFoldersOfItsOwn(const std::string& name) const
    {
        const fs::path own = m_folder.Path() / name;
        fs::create_directories(own / "runtime");
        fs::permissions(own / "runtime", fs::perms(0700));
        fs::create_directory(own / "tmp");
        fs::permissions(own / "tmp", fs::perms(01777));
        return [own] {
            setenv("XDG_RUNTIME_DIR", (own / "runtime").c_str(), 1);
            setenv("TMPDIR", (own / "tmp").c_str(), 1);
        };
    }

    // Permissions would not keep the superuser out, but a file in the folder's place does.
    fs::path Unmakeable() const
    {
        const fs::path obstacle = m_folder.Path() / "obstacle";
        std::ofstream{obstacle};
        return obstacle / "data";
    }

    TemporaryFolder m_folder;

private:
    void Save(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(InstancesOfAFolder, SeeOneAnotherWhereTheFolderCannotBeMadeAndAKilledOneBlocksNothing)
{
    const fs::path dataFolder = Unmakeable();
    Holder killed(dataFolder);
    ASSERT_TRUE(killed.Runs());
    EXPECT_EQ(StartSecond(dataFolder).outcome, SecondStart::kRaisedTheFirst);
    EXPECT_TRUE(killed.Raised());
    killed.Kill();

    Holder next(dataFolder);
    ASSERT_TRUE(next.Runs());
    EXPECT_EQ(StartSecond(dataFolder).outcome, SecondStart::kRaisedTheFirst);
    EXPECT_TRUE(next.Raised());
}

TEST_F(InstancesOfAFolder, AreOneHoweverThePathIsWrittenAndOnlyForThatFolder)
{
    fs::create_directory_symlink(m_folder.Path(), m_folder.Path() / "link");
    const fs::path parents[] = {m_folder.Path(), Unmakeable().parent_path()};
    for (const fs::path& parent : parents) {
        const fs::path dataFolder = parent / "data";
        const fs::path viaLink =
            m_folder.Path() / "." / "link" / parent.lexically_relative(m_folder.Path()) / "data";
        Holder holder(dataFolder);
        ASSERT_TRUE(holder.Runs());

        const std::pair<fs::path, bool> cases[] = {
            {dataFolder, true},
            {dataFolder / "", true},
            {dataFolder / "more" / "..", true},
            {viaLink.lexically_normal(), true},
            {fs::relative(dataFolder), true},
            {parent / "Data", false},
            {dataFolder / "more", false},
            {parent, false},
        };
        for (const auto& [spelling, sameFolder] : cases) {
            SCOPED_TRACE(spelling);
            TestDevice device{{.dataFolder = spelling}};
            EXPECT_EQ(FindRunning() != nullptr, sameFolder);
        }
    }
}

// A second path to a folder, such as a bind mount, leads to the same registry, even one by which
// the folder cannot be written.
TEST_F(InstancesOfAFolder, AreOneThroughASecondPathToTheSameFolder)
{
    REQUIRE_ROOT();
    const fs::path bound = m_folder.Path() / "bound";
    fs::create_directory(bound);
    for (const fs::path& dataFolder : {m_folder.Path() / "data", Unmakeable()}) {
        const fs::path boundFolder = bound / dataFolder.lexically_relative(m_folder.Path());
        for (const bool readOnly : {false, true}) {
            for (const bool boundFirst : {false, true}) {
                SCOPED_TRACE(testing::Message() << dataFolder << (readOnly ? ", read-only" : "")
                                                << (boundFirst ? ", bound first" : ""));
                const Preparation bind = BindFolder(m_folder.Path(), bound, readOnly);
                Holder holder(boundFirst ? boundFolder : dataFolder, boundFirst ? bind : nullptr);
                ASSERT_TRUE(holder.Runs());
                const SecondStart second =
                    boundFirst ? StartSecond(dataFolder) : StartSecond(boundFolder, bind);
                EXPECT_EQ(second.outcome, SecondStart::kRaisedTheFirst) << second.said;
                EXPECT_TRUE(holder.Raised());
            }
        }
    }
}

// Only a process that really runs on the folder can hold its lock, and only one of this user's is
// ever asked to come forward.
TEST_F(InstancesOfAFolder, AnotherUserNeitherStopsThisOneNorIsSignalled)
{
    REQUIRE_ROOT();
    const fs::path ours = m_folder.Path() / "ours";
    fs::create_directory(ours);

    {
        Holder theirs(ours, BecomeNobody);
        EXPECT_TRUE(theirs.Runs()) << "it runs, keeping nothing";
        EXPECT_EQ(StartSecond(ours).outcome, SecondStart::kRuns);
        EXPECT_TRUE(theirs.NotRaised());
    }
    {
        Holder holder(ours);
        ASSERT_TRUE(holder.Runs());
        EXPECT_EQ(StartSecond(ours, BecomeNobody).outcome, SecondStart::kRuns);
        EXPECT_TRUE(holder.NotRaised());
    }

    const fs::path shared = m_folder.Path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    Holder theirs(shared, BecomeNobody);
    ASSERT_TRUE(theirs.Runs());
    const SecondStart second = StartSecond(shared);
    EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
    EXPECT_THAT(second.said, HasSubstr("another user's instance runs on " + shared.string()));
    EXPECT_EQ(std::ranges::count(second.said, '\n'), 1) << second.said;
    EXPECT_TRUE(theirs.NotRaised());
    theirs.Kill();

    // Whoever can read the lock file there can write it too.
    Holder reader(
        shared,
        [&] {
            BecomeNobody();
            HoldForReading(shared / "instance.lock");
        },
        Answers::kNeverLooks);
    const SecondStart kept = StartSecond(shared);
    EXPECT_EQ(kept.outcome, SecondStart::kRaisedNothing);
    EXPECT_THAT(OnlyLine(kept), HasSubstr(shared.string()));
}

// Starts that share no lock of the user's still have the folder's in common.
TEST_F(InstancesOfAFolder, AReaderOfTheFoldersLockKeepsOutEveryStartAndIsNamed)
{
    const fs::path dataFolder = m_folder.Path() / "data";
    fs::create_directory(dataFolder);
    std::ofstream{dataFolder / "instance.lock"};
    Holder reader(
        dataFolder, [&] { HoldForReading(dataFolder / "instance.lock"); }, Answers::kNeverLooks);
    for (const char* own : {"first", "second"}) {
        SCOPED_TRACE(own);
        const SecondStart start = StartSecond(dataFolder, InFoldersOfItsOwn(own));
        EXPECT_EQ(start.outcome, SecondStart::kRaisedNothing);
        EXPECT_THAT(OnlyLine(start), HasSubstr("process " + std::to_string(reader.Id()) +
                                               " holds the lock on " + dataFolder.string()));
    }
}

// Starts that share no other lock then run side by side, as before, but each says what is in the
// place of the folder's lock file and whose it is, so that it can be removed.
TEST_F(InstancesOfAFolder, WhatCannotHoldTheFoldersLockIsNamedByEachStart)
{
    const std::string us = NameOfThisUser();
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool asNobody;
        std::string said;
    } cases[] = {
        {"a named pipe",
         [](const fs::path& file) {
             if (mkfifo(file.c_str(), 0600) != 0)
                 throw std::system_error(errno, std::generic_category(), "mkfifo");
         },
         false, "is a named pipe owned by " + us},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, false,
         "is a folder owned by " + us},
        {"a link to a file",
         [](const fs::path& file) {
             std::ofstream{file.parent_path() / "elsewhere"};
             fs::create_symlink("elsewhere", file);
         },
         false, "is a symbolic link owned by " + us},
        {"another user's file that may only be read",
         [](const fs::path& file) {
             const passwd* nobody = getpwnam("nobody");
             if (!nobody || chown(file.parent_path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
                 throw std::runtime_error("cannot give the folder to nobody");
             std::ofstream{file};
             fs::permissions(file, fs::perms(0444));
         },
         true, "is a file owned by " + us + " that this user may not write"},
    };
    int index = 0;
    for (const auto& [what, make, asNobody, said] : cases) {
        SCOPED_TRACE(what);
        const std::string name = std::to_string(index++);
        if (asNobody && geteuid() != 0)
            continue;
        const fs::path dataFolder = m_folder.Path() / ("data" + name);
        fs::create_directory(dataFolder);
        const fs::path file = dataFolder / "instance.lock";
        make(file);
        const auto ownStart = [&](const char* which) -> Preparation {
            const Preparation own = InFoldersOfItsOwn(which + name);
            return [own, asNobody] {
                own();
                if (asNobody)
                    BecomeNobody();
            };
        };
        Holder holder(dataFolder, ownStart("first"));
        EXPECT_TRUE(holder.Runs());
        const SecondStart second = StartSecond(dataFolder, ownStart("second"));
        EXPECT_EQ(second.outcome, SecondStart::kRuns);
        EXPECT_THAT(OnlyLine(second),
                    HasSubstr(file.string() + " " + said + ", so it cannot hold " + "the lock on " +
                              dataFolder.string()));
    }
}

// The line says whose the reader is, and the user's own lock file is given back the mode that it
// was made with, so that no other user can open it again.
TEST_F(InstancesOfAFolder, AnotherUsersReaderIsSaidToBeTheirsAndTheLockFileIsMadeOwnerOnlyAgain)
{
    REQUIRE_ROOT();
    const fs::path dataFolder = m_folder.Path() / "data";
    fs::create_directory(dataFolder);
    fs::permissions(dataFolder, fs::perms(0755));
    const fs::path lockFile = dataFolder / "instance.lock";
    std::ofstream{lockFile};
    fs::permissions(lockFile, fs::perms(0644));
    Holder reader(
        dataFolder,
        [&] {
            BecomeNobody();
            HoldForReading(lockFile);
        },
        Answers::kNeverLooks);
    const SecondStart start = StartSecond(dataFolder);
    EXPECT_EQ(start.outcome, SecondStart::kRaisedNothing);
    EXPECT_THAT(OnlyLine(start), HasSubstr("process " + std::to_string(reader.Id()) +
                                           " of another user (nobody) holds the lock on " +
                                           dataFolder.string() + " for reading"));
    EXPECT_EQ(fs::status(lockFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Where /proc hides other users' processes, whose a reader that is not shown is cannot be
    // told, and it is not said to be this user's.
    constexpr uid_t kUser = 12345;
    const fs::path usersFolder = m_folder.Path() / "user's data";
    fs::create_directory(usersFolder);
    ASSERT_EQ(chown(usersFolder.c_str(), kUser, kUser), 0);
    const fs::path usersLockFile = usersFolder / "instance.lock";
    std::ofstream{usersLockFile};
    ASSERT_EQ(chown(usersLockFile.c_str(), kUser, kUser), 0);
    fs::permissions(usersLockFile, fs::perms(0644));
    Holder hiddenReader(
        usersFolder,
        [&] {
            BecomeNobody();
            HoldForReading(usersLockFile);
        },
        Answers::kNeverLooks);
    const Preparation own = InFoldersOfItsOwn("hidden");
    const Preparation behindHiddenProc = AsUserBehindHiddenProc(kUser, "hidepid=2");
    const SecondStart hidden = StartSecond(usersFolder, [&] {
        own();
        behindHiddenProc();
    });
    EXPECT_EQ(hidden.outcome, SecondStart::kRaisedNothing);
    EXPECT_THAT(OnlyLine(hidden), HasSubstr("process " + std::to_string(hiddenReader.Id()) +
                                            ", whose user /proc does not show, holds the lock on " +
                                            usersFolder.string() + " for reading"));
}

// The lock gives the holder's id, so it runs in this process namespace, and only /proc hides it.
TEST_F(InstancesOfAFolder, AnotherUsersInstanceThatProcHidesIsNamedByItsId)
{
    REQUIRE_ROOT();
    const fs::path shared = m_folder.Path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    Holder holder(shared);
    ASSERT_TRUE(holder.Runs());
    for (const char* hidepid : {"hidepid=1", "hidepid=2"}) {
        SCOPED_TRACE(hidepid);
        const SecondStart second = StartSecond(shared, AsUserBehindHiddenProc(12345, hidepid));
        EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
        EXPECT_THAT(OnlyLine(second),
                    HasSubstr("process " + std::to_string(holder.Id()) +
                              ", whose user /proc does not show, holds the lock on " +
                              shared.string() + ", so this one does not start"));
        EXPECT_TRUE(holder.NotRaised());
    }
}

// Through a path by which the folder cannot be written, its lock is only looked at.
TEST_F(InstancesOfAFolder, AreOneThroughAReadOnlyPathThatSharesOnlyTheFoldersLock)
{
    REQUIRE_ROOT();
    const fs::path bound = m_folder.Path() / "bound";
    fs::create_directory(bound);
    Holder holder(m_folder.Path() / "data", InFoldersOfItsOwn("first"));
    ASSERT_TRUE(holder.Runs());
    const Preparation bind = BindFolder(m_folder.Path(), bound, true);
    const Preparation own = InFoldersOfItsOwn("second");
    const SecondStart second = StartSecond(bound / "data", [&] {
        bind();
        own();
    });
    EXPECT_EQ(second.outcome, SecondStart::kRaisedTheFirst) << second.said;
    EXPECT_TRUE(holder.Raised());
}

// One that only looks still takes part in the folder's lock, as a reader, so that a start through a
// path that writes the folder, sharing no other lock with it, does not run beside it.
TEST_F(InstancesOfAFolder, AreOneWhenTheReadOnlyPathStartsFirst)
{
    REQUIRE_ROOT();
    const fs::path dataFolder = m_folder.Path() / "data";
    fs::create_directory(dataFolder);
    std::ofstream{dataFolder / "instance.lock"};
    const fs::path bound = m_folder.Path() / "bound";
    fs::create_directory(bound);
    const Preparation bind = BindFolder(m_folder.Path(), bound, true);
    const Preparation own = InFoldersOfItsOwn("first");
    Holder holder(bound / "data", [&] {
        bind();
        own();
    });
    ASSERT_TRUE(holder.Runs());
    const SecondStart second = StartSecond(dataFolder, InFoldersOfItsOwn("second"));
    EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
    EXPECT_THAT(OnlyLine(second), HasSubstr("process " + std::to_string(holder.Id()) +
                                            " holds the lock on " + dataFolder.string()));
}

// The lock file is the folder owner's, whoever made it.
TEST_F(InstancesOfAFolder, ShareTheLockOfAFolderWithItsOwnerWhoeverMadeIt)
{
    REQUIRE_ROOT();
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path theirs = m_folder.Path() / "theirs";
    fs::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);

    {
        Holder ours(theirs);
        ASSERT_TRUE(ours.Runs());
        const SecondStart second = StartSecond(theirs, BecomeNobody);
        EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing) << second.said;
        EXPECT_TRUE(ours.NotRaised());
    }
    Holder owner(theirs, BecomeNobody);
    ASSERT_TRUE(owner.Runs());
    EXPECT_EQ(StartSecond(theirs).outcome, SecondStart::kRaisedNothing);
    EXPECT_TRUE(owner.NotRaised());
}

TEST_F(InstancesOfAFolder, OneOutOfSightIsNotRaisedAndTheSecondStartSaysSo)
{
    REQUIRE_ROOT();
    for (const fs::path& dataFolder : {m_folder.Path() / "data", Unmakeable()}) {
        SCOPED_TRACE(dataFolder);
        Holder holder(dataFolder);
        ASSERT_TRUE(holder.Runs());
        const SecondStart second = StartSecond(dataFolder, EnterProcessNamespace);
        EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
        EXPECT_THAT(second.said, HasSubstr("out of this one's sight"));
        EXPECT_EQ(std::ranges::count(second.said, '\n'), 1) << second.said;
        EXPECT_TRUE(holder.NotRaised());
    }
}

// A forked process inherits the files of the locks but not the locks, which it takes anew.
TEST_F(InstancesOfAFolder, AForkedProcessKeepsTheLockThatItTakesWhenTheFirstHasEnded)
{
    const fs::path dataFolder = m_folder.Path() / "data";
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const pid_t first = fork();
    if (first == 0) {
        const sigset_t raise = TheRaiseSignal();
        sigprocmask(SIG_BLOCK, &raise, nullptr);
        TestDevice device{{.dataFolder = dataFolder}};
        const pid_t ending = getpid();
        if (FindRunning() != nullptr || fork() != 0)
            _exit(0);
        while (getppid() == ending)
            usleep(1000);
        const pid_t second = FindRunning() ? 0 : getpid();
        if (write(ends[1], &second, sizeof second) == sizeof second && AnswerTheRaise(raise))
            sleep(10);
        _exit(0);
    }
    close(ends[1]);
    waitpid(first, nullptr, 0);
    pid_t second = 0;
    ASSERT_EQ(read(ends[0], &second, sizeof second), sizeof second);
    close(ends[0]);
    ASSERT_NE(second, 0) << "the second did not take the lock";
    EXPECT_EQ(StartSecond(dataFolder).outcome, SecondStart::kRaisedTheFirst);
    kill(second, SIGKILL);
}

// Starts from within a desktop session and from outside it see different runtime folders.
TEST_F(InstancesOfAFolder, AreOneWhereTheFolderCannotBeMadeWithOrWithoutARuntimeFolder)
{
    const fs::path runtime = m_folder.Path() / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms(0700));
    const Preparation inASession = [&] { setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1); };
    const fs::path dataFolder = Unmakeable();
    for (const bool holderInASession : {false, true}) {
        SCOPED_TRACE(holderInASession ? "the first in a session" : "the second in a session");
        Holder holder(dataFolder, holderInASession ? inASession : nullptr);
        ASSERT_TRUE(holder.Runs());
        EXPECT_EQ(StartSecond(dataFolder, holderInASession ? nullptr : inASession).outcome,
                  SecondStart::kRaisedTheFirst);
        EXPECT_TRUE(holder.Raised());
    }
}

// As one that only says that the screen is not its own.
TEST_F(InstancesOfAFolder, OneThatNeverLooksForAnotherHoldsNothing)
{
    const fs::path dataFolder = m_folder.Path() / "data";
    Holder holder(dataFolder, {}, Answers::kNeverLooks);
    EXPECT_EQ(StartSecond(dataFolder).outcome, SecondStart::kRuns);
}

// Where no process descriptor can be had, or used, the holder is signalled by its id.
TEST_F(InstancesOfAFolder, AreRaisedUnderAFilterOfSystemCallsOrToldWhyNot)
{
    if (kArchitecture == 0)
        GTEST_SKIP() << "no filter of system calls is written for this architecture";
    const fs::path dataFolder = m_folder.Path() / "data";
    Holder holder(dataFolder);
    ASSERT_TRUE(holder.Runs());
    const struct {
        Preparation filter;
        bool raised;
    } cases[] = {
        {[] {
             Refuse({{SYS_pidfd_open, ENOSYS}, {SYS_pidfd_send_signal, ENOSYS}});
         },
         true},
        {[] {
             Refuse({{SYS_pidfd_send_signal, EPERM}});
         },
         true},
        {[] {
             Refuse({{SYS_pidfd_open, EPERM}, {SYS_kill, EPERM}});
         },
         false},
    };
    for (const auto& [filter, raised] : cases) {
        const SecondStart second = StartSecond(dataFolder, filter);
        if (raised) {
            EXPECT_EQ(second.outcome, SecondStart::kRaisedTheFirst) << second.said;
            EXPECT_TRUE(holder.Raised());
        } else {
            EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
            EXPECT_THAT(OnlyLine(second),
                        HasSubstr(dataFolder.string() + " (process " + std::to_string(holder.Id()) +
                                  ") cannot be asked to come " +
                                  "forward: " + std::generic_category().message(EPERM)));
            EXPECT_TRUE(holder.NotRaised());
        }
    }
}

// The room for the count is made with the lock, so a disk that fills later does not keep the
// holder from answering.
TEST_F(InstancesOfAFolder, AHolderStillAnswersOnceTheDiskOfItsLocksIsFull)
{
    REQUIRE_ROOT();
    const SmallDisk disk(Temporary(), "1777");
    const fs::path dataFolder = m_folder.Path() / "data";
    Holder holder(dataFolder);
    ASSERT_TRUE(holder.Runs());
    disk.Fill();
    const SecondStart second = StartSecond(dataFolder);
    EXPECT_EQ(second.outcome, SecondStart::kRaisedTheFirst) << second.said;
    EXPECT_TRUE(holder.Raised());
}

// A lock file made on a full disk has no room for the count. The holder's answer is then read in
// its other lock files, and where none of them has room, nothing can tell and none is waited for.
TEST_F(InstancesOfAFolder, AHolderIsHeardInAnyOfItsLockFilesThatHasRoomForTheCount)
{
    REQUIRE_ROOT();
    const fs::path full = m_folder.Path() / "full";
    fs::create_directory(full);
    const SmallDisk disk(full, "0755");
    fs::create_directory(full / "runtime");
    fs::permissions(full / "runtime", fs::perms(0700));
    fs::create_directory(full / "tmp");
    fs::permissions(full / "tmp", fs::perms(01777));
    disk.Fill();
    const fs::path ownTemporary = m_folder.Path() / "own";
    fs::create_directory(ownTemporary);
    const Preparation runtimeOnTheDisk = [&] {
        setenv("XDG_RUNTIME_DIR", (full / "runtime").c_str(), 1);
    };
    const Preparation withATemporaryFolderOfItsOwn = [&] {
        runtimeOnTheDisk();
        setenv("TMPDIR", ownTemporary.c_str(), 1);
    };
    const Preparation allOnTheDisk = [&] { setenv("TMPDIR", (full / "tmp").c_str(), 1); };

    const struct {
        const char* what;
        fs::path dataFolder;
        Preparation holder;
        Preparation second;
        Answers answers;
        const char* said;
        const char* holderSays;
    } cases[] = {
        {"its runtime folder's lock on the disk", m_folder.Path() / "data", runtimeOnTheDisk,
         withATemporaryFolderOfItsOwn, Answers::kEachTime, nullptr, nullptr},
        {"the same, never answering", m_folder.Path() / "data", runtimeOnTheDisk,
         withATemporaryFolderOfItsOwn, Answers::kNever, ") did not come forward in time", nullptr},
        {"all its locks on the disk", full / "data", allOnTheDisk, allOnTheDisk, Answers::kEachTime,
         nullptr, "came forward but cannot tell the start that asked it to: "},
    };
    for (const auto& [what, dataFolder, holderStarts, secondStarts, answers, said, holderSays] :
         cases) {
        SCOPED_TRACE(what);
        const fs::path holderSaid = m_folder.Path() / "said by the holder";
        Holder holder(
            dataFolder,
            [&, prepare = holderStarts] {
                prepare();
                const int file = open(holderSaid.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (file < 0 || dup2(file, STDERR_FILENO) < 0)
                    Fail("cannot keep what the holder says");
            },
            answers);
        ASSERT_TRUE(holder.Runs());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(full)) {
            if (entry.is_regular_file() && entry.path().filename() != "filler") {
                ASSERT_EQ(entry.file_size(), 0u) << entry.path();
            }
        }
        const SecondStart second = StartSecond(dataFolder, secondStarts);
        if (said) {
            EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
            EXPECT_THAT(OnlyLine(second), HasSubstr(said));
        } else {
            EXPECT_EQ(second.outcome, SecondStart::kRaisedTheFirst);
            EXPECT_EQ(second.said, "");
        }
        EXPECT_TRUE(holder.Raised());
        holder.Kill();
        std::ifstream heard(holderSaid);
        const std::string saidByHolder{std::istreambuf_iterator<char>(heard), {}};
        if (holderSays)
            EXPECT_THAT(saidByHolder, HasSubstr(holderSays));
        else
            EXPECT_EQ(saidByHolder, "");
    }
}

// The user's own lock file that has lost its write permission is locked for writing again, so
// that starts which share nothing else still see one another. The superuser writes it anyway.
TEST_F(InstancesOfAFolder, AreOneThroughTheUsersOwnLockFileMadeReadOnly)
{
    REQUIRE_ROOT();
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path dataFolder = m_folder.Path() / "data";
    fs::create_directory(dataFolder);
    const fs::path lockFile = dataFolder / "instance.lock";
    std::ofstream{lockFile};
    for (const fs::path& own : {dataFolder, lockFile})
        ASSERT_EQ(chown(own.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::permissions(lockFile, fs::perms(0444));
    // Temporary folders that they share with nobody.
    const auto inATemporaryFolderOfItsOwn = [&](const char* name) -> Preparation {
        const fs::path own = m_folder.Path() / name;
        fs::create_directory(own);
        fs::permissions(own, fs::perms(01777));
        return [own] { setenv("TMPDIR", own.c_str(), 1); };
    };
    const Preparation first = inATemporaryFolderOfItsOwn("first");
    const Preparation second = inATemporaryFolderOfItsOwn("second");

    Holder holder(dataFolder, [&] {
        first();
        BecomeNobody();
    });
    ASSERT_TRUE(holder.Runs());
    const SecondStart start = StartSecond(dataFolder, [&] {
        second();
        BecomeNobody();
    });
    EXPECT_EQ(start.outcome, SecondStart::kRaisedTheFirst) << start.said;
    EXPECT_TRUE(holder.Raised());
}

// A stopped holder hears only once it goes on, so the start that asked says so.
TEST_F(InstancesOfAFolder, AStoppedHolderIsNamedAndHearsOnceItGoesOn)
{
    const fs::path dataFolder = m_folder.Path() / "data";
    Holder holder(dataFolder);
    ASSERT_TRUE(holder.Runs());
    holder.Stop();
    const SecondStart second = StartSecond(dataFolder);
    EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
    EXPECT_THAT(OnlyLine(second), HasSubstr(dataFolder.string() + " (process " +
                                            std::to_string(holder.Id()) + ") is stopped"));
    holder.Continue();
    EXPECT_TRUE(holder.Raised());
}

// The start that asks waits for the answer of the holder's main loop, which comes at once, and
// for no longer than a second where none comes, as where that loop is stuck.
TEST_F(InstancesOfAFolder, AHolderIsRaisedWhenItAnswersAndNamedWhenItTakesTheSignalButNeverAnswers)
{
    {
        Holder holder(m_folder.Path());
        ASSERT_TRUE(holder.Runs());
        TestDevice device{{.dataFolder = m_folder.Path()}};
        int raises = 0;
        while (raises < 1000 && SetForegroundWindow(FindRunning()))
            ++raises;
        EXPECT_EQ(raises, 1000);
        EXPECT_NE(FindRunning(), nullptr);
    }

    Holder stuck(m_folder.Path(), {}, Answers::kNever);
    ASSERT_TRUE(stuck.Runs());
    const auto start = std::chrono::steady_clock::now();
    const SecondStart second = StartSecond(m_folder.Path());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(second.outcome, SecondStart::kRaisedNothing);
    EXPECT_THAT(OnlyLine(second),
                HasSubstr(m_folder.Path().string() + " (process " + std::to_string(stuck.Id()) +
                          ") did not come forward in time"));
    EXPECT_TRUE(stuck.Raised()) << "it took the signal";
}

} // namespace
