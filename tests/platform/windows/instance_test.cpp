/*
 * Checks that a program started twice finds the running instance and can bring it forward. Other
 * instances are forked processes, because a lock counts as someone else's only from another
 * process, and they report through exit codes or pipes since their own expectations would be lost.
 * FindWindowW with a class that is unknown here looks for such an instance, and
 * SetForegroundWindow on its result sends the raise, which waits as a signal until the other side
 * takes it. Holder keeps an instance alive on a chosen data folder so that the tests can find,
 * raise and kill it.
 */
#include "platform/kernel/instance_lock.h"
#include "tests/platform/windows/probe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace {

namespace fs = std::filesystem;

using Instances = WindowTest;

TEST_F(Instances, AWindowIsFoundByItsClassInThisProcessOrTheOneThatHoldsTheLock)
{
    Probe window(kPlain);
    EXPECT_EQ(FindWindowW(u"Probe", nullptr), window);
    // Class and title must both match. "Elsewhere" gives null here because this process holds the
    // lock itself and no other instance exists.
    EXPECT_EQ(FindWindowW(u"Probe", u"Another"), nullptr);
    EXPECT_EQ(FindWindowW(u"Elsewhere", nullptr), nullptr);

    // A forked process does not inherit the lock, so to it this one is the running instance.
    const pid_t second = fork();
    if (second == 0)
        _exit(SetForegroundWindow(FindWindowW(u"Elsewhere", nullptr)) ? 0 : 1);
    // Starting from -1 makes the check fail also if waitpid never fills the status in.
    int status = -1;
    waitpid(second, &status, 0);
    EXPECT_EQ(status, 0);

    m_user.Send(platform::input::RaiseRequested{});
    EXPECT_EQ(m_device.Host().TimesRaised(), 1);
}

// Raises the running instance from a forked process until one fails, and gives how many went.
int RaisesUntilOneFails()
{
    // A limit, so that the loop ends even if no raise ever fails.
    constexpr int kMost = 100'000;
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    const pid_t raiser = fork();
    if (raiser == 0) {
        int raised = 0;
        while (raised < kMost && SetForegroundWindow(FindWindowW(u"Elsewhere", nullptr)))
            ++raised;
        _exit(write(ends[1], &raised, sizeof raised) == sizeof raised ? 0 : 1);
    }
    // Unless this copy of the writing end is closed, the read below would wait forever when the
    // child dies without writing; now it sees the end of the pipe and gives -1.
    close(ends[1]);
    int raised = -1;
    if (read(ends[0], &raised, sizeof raised) != sizeof raised)
        raised = -1;
    close(ends[0]);
    waitpid(raiser, nullptr, 0);
    return raised;
}

// Each raise waits in the running instance's queue until the instance comes forward.
TEST_F(Instances, TheRunningOneForgetsTheRaisesThatItHasHeard)
{
    const int room = RaisesUntilOneFails();
    // With no room at all the comparisons below would prove nothing, so the test stops here.
    ASSERT_GT(room, 0);
    // The queue is still full from the first round. Handling one request empties it completely, so
    // the next round finds the same room again.
    EXPECT_EQ(RaisesUntilOneFails(), 0);
    m_user.Send(platform::input::RaiseRequested{});
    EXPECT_EQ(RaisesUntilOneFails(), room);
}

// Another process with a device on the folder, which tells of each request to come forward.
class Holder {
public:
    explicit Holder(const fs::path& dataFolder)
    {
        int ends[2];
        // The process is forked only once the pipe exists, since both sides need it.
        if (pipe2(ends, O_CLOEXEC) != 0 || (m_id = fork()) < 0)
            throw std::runtime_error("cannot start a holder");
        if (m_id == 0) {
            close(ends[0]);
            Hold(dataFolder, ends[1]);
        }
        // Each side closes the end that it does not use. Without this the reader could not notice
        // that the holder has died.
        close(ends[1]);
        m_reports = ends[0];
        // The first report is written after the holder's device is made, so when the constructor
        // returns the instance can already be found.
        if (!Heard())
            throw std::runtime_error("the holder did not start");
    }

    ~Holder()
    {
        Kill();
        close(m_reports);
    }

    // The object owns a process and a descriptor, and a copy would kill and close them twice.
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // Takes one report off the pipe, so each call accounts for one raise.
    bool Raised() { return Heard(); }

    void Kill()
    {
        if (m_id > 0) {
            kill(m_id, SIGKILL);
            // Waiting makes sure that the process is gone on return. Setting m_id to 0 keeps the
            // destructor from signalling that number again after an explicit Kill.
            waitpid(std::exchange(m_id, 0), nullptr, 0);
        }
    }

private:
    // The signal is blocked before the lock can be seen, so that none is lost.
    [[noreturn]] static void Hold(const fs::path& dataFolder, int reports)
    {
        // If the test process dies, the holder dies too and leaves no lock behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sigset_t raise;
        sigemptyset(&raise);
        sigaddset(&raise, platform::kRaiseSignal);
        sigprocmask(SIG_BLOCK, &raise, nullptr);
        try {
            TestDevice device{{.dataFolder = dataFolder}};
            int signal = 0;
            // The first pass reports the start and each later one a signal taken by sigwait, which
            // removes it from the pending ones.
            do {
                if (write(reports, "!", 1) != 1)
                    break;
            } while (sigwait(&raise, &signal) == 0);
        } catch (...) {
        }
        _exit(1);
    }

    bool Heard()
    {
        pollfd reports{.fd = m_reports, .events = POLLIN};
        char report = 0;
        // Waits at most ten seconds. If the holder has died, poll returns at once, but read gives
        // 0 bytes and the answer is false.
        return poll(&reports, 1, 10'000) == 1 && read(m_reports, &report, 1) == 1;
    }

    pid_t m_id = 0;
    int m_reports = -1;
};

class InstancesOfAFolder : public testing::Test {
protected:
    // No window class here has this name, so a result other than null means another instance.
    HWND FindRunning() const { return FindWindowW(u"Elsewhere", nullptr); }

    TemporaryFolder m_folder;
};

// Permissions would not keep the superuser out, but a file in the folder's place does.
TEST_F(InstancesOfAFolder, SeeOneAnotherWhereTheFolderCannotBeMadeAndAKilledOneBlocksNothing)
{
    const fs::path obstacle = m_folder.Path() / "obstacle";
    // The temporary stream creates an empty file and closes it, so that no folder can be made
    // beneath it.
    std::ofstream{obstacle};
    const fs::path dataFolder = obstacle / "data";

    // The holder has to start before the device, so that it is the running instance and the device
    // is the latecomer.
    Holder killed(dataFolder);
    {
        TestDevice device{{.dataFolder = dataFolder}};
        ASSERT_NE(FindRunning(), nullptr);
        EXPECT_TRUE(SetForegroundWindow(FindRunning()));
        EXPECT_TRUE(killed.Raised());
    }
    // SIGKILL gives the holder no chance to tidy up, yet a new one must be able to take its place.
    killed.Kill();

    Holder next(dataFolder);
    TestDevice device{{.dataFolder = dataFolder}};
    ASSERT_NE(FindRunning(), nullptr);
    EXPECT_TRUE(SetForegroundWindow(FindRunning()));
    EXPECT_TRUE(next.Raised());
}

TEST_F(InstancesOfAFolder, AreOneHoweverThePathIsWrittenAndOnlyForThatFolder)
{
    const fs::path dataFolder = m_folder.Path() / "data";
    // The link leads back to the same folder, so link/data is another way to write the data
    // folder.
    fs::create_directory_symlink(m_folder.Path(), m_folder.Path() / "link");
    Holder holder(dataFolder);

    // A closing separator, a detour through "..", a link and a relative path all mean the same
    // folder. A different case, a subfolder and the parent folder do not.
    const std::pair<fs::path, bool> cases[] = {
        {dataFolder, true},
        {dataFolder / "", true},
        {dataFolder / "more" / "..", true},
        {m_folder.Path() / "." / "link" / "data", true},
        {fs::relative(dataFolder), true},
        {m_folder.Path() / "Data", false},
        {dataFolder / "more", false},
        {m_folder.Path(), false},
    };
    for (const auto& [spelling, sameFolder] : cases) {
        SCOPED_TRACE(spelling);
        // Made anew in each round and gone at its end, so that no round finds the device of
        // another.
        TestDevice device{{.dataFolder = spelling}};
        EXPECT_EQ(FindRunning() != nullptr, sameFolder);
    }
}

// Raising one that never answers must not hold up the start that asks.
TEST_F(InstancesOfAFolder, AHolderThatNeverAnswersIsStillFoundAndAskingItNeverWaits)
{
    Holder holder(m_folder.Path());
    TestDevice device{{.dataFolder = m_folder.Path()}};
    int raises = 0;
    // Nobody reads the holder's reports here, so it stops taking signals once the pipe is full.
    // Then a raise has to fail at once instead of waiting; how many succeed first depends on the
    // system.
    while (raises < 100'000 && SetForegroundWindow(FindRunning()))
        ++raises;
    EXPECT_GT(raises, 0);
    EXPECT_NE(FindRunning(), nullptr);
}

} // namespace
