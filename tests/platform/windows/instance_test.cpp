#include "tests/platform/windows/probe.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Instances = WindowTest;

TEST_F(Instances, AWindowIsFoundByItsClassInThisProcessOrTheOneThatHoldsTheLock)
{
    Probe window(kPlain);
    EXPECT_EQ(FindWindowW(u"Probe", nullptr), window);
    EXPECT_EQ(FindWindowW(u"Probe", u"Another"), nullptr);
    EXPECT_EQ(FindWindowW(u"Elsewhere", nullptr), nullptr);

    // A forked process does not inherit the lock, so to it this one is the running instance.
    const pid_t second = fork();
    if (second == 0)
        _exit(SetForegroundWindow(FindWindowW(u"Elsewhere", nullptr)) ? 0 : 1);
    int status = -1;
    waitpid(second, &status, 0);
    EXPECT_EQ(status, 0);

    m_user.Send(platform::input::RaiseRequested{});
    EXPECT_EQ(m_device.Host().TimesRaised(), 1);
}

} // namespace
