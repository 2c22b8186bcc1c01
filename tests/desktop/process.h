// A child process, which does not outlive its object.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Where a child's standard streams are not the pipe that Process::ReadLine reads.
struct ChildStreams {
    std::vector<int> closed;
    bool errorToBrokenPipe = false; // a pipe whose reader has gone
};

class Process {
public:
    // A setting is NAME=VALUE, or NAME alone to take it out of the environment.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& settings = {},
                     const ChildStreams& streams = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // From standard output and standard error together; empty at their end.
    std::string ReadLine();
    void Signal(int signal) const;

    struct Ending {
        int exitCode; // negated signal if one ended it
        std::string output;
    };

    Ending Wait();

private:
    pid_t m_id = 0;
    int m_output = -1;
};
