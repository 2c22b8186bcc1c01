/*
 * Runs a command in a forked child and hands what it writes back to the parent through one pipe.
 * The child's half of the fork turns into the command in Become, while the parent reads the pipe
 * in ReadLine and Wait. A zero m_id marks a child already reaped, after which neither Signal nor
 * the destructor touches the id.
 */
#include "tests/desktop/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kPatienceMilliseconds = 60'000;

[[noreturn]] void Become(std::vector<std::string> command, std::vector<std::string> settings,
                         int output, const ChildStreams& streams)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (int ends[2]; streams.errorToBrokenPipe && pipe(ends) == 0) {
        signal(SIGPIPE, SIG_DFL); // as a shell would leave it, whatever this process does
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    }
    for (const int descriptor : streams.closed)
        close(descriptor);
    for (std::string& setting : settings)
        putenv(setting.data());

    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    perror(arguments[0]);
    _exit(127);
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& settings,
                 const ChildStreams& streams)
{
    int ends[2];
    // The close-on-exec flag drops the original ends in the command; the copies that dup2 makes
    // lack it and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_id = fork()) < 0)
        throw std::runtime_error("cannot start " + command[0]);
    if (m_id == 0)
        Become(command, settings, ends[1], streams);
    // Were the parent to keep this end, read would find no end of the output after the child has
    // gone.
    close(ends[1]);
    m_output = ends[0];
}

Process::~Process()
{
    if (m_id != 0) {
        Signal(SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    close(m_output);
}

std::string Process::ReadLine()
{
    std::string line;
    for (char next = 0; next != '\n'; line += next) {
        pollfd output{.fd = m_output, .events = POLLIN};
        if (poll(&output, 1, kPatienceMilliseconds) != 1)
            throw std::runtime_error("a child process neither writes nor ends");
        if (read(m_output, &next, 1) != 1)
            break;
    }
    return line;
}

void Process::Signal(int signal) const
{
    // An id of 0 would make kill signal the caller's whole process group.
    if (m_id != 0)
        kill(m_id, signal);
}

Process::Ending Process::Wait()
{
    std::string output;
    for (std::string line; !(line = ReadLine()).empty();)
        output += line;
    int status = 0;
    // Reaping comes after the end of the output, as a child blocked on a full pipe would not exit.
    // An end by SIGKILL gives -9.
    waitpid(std::exchange(m_id, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output};
}
