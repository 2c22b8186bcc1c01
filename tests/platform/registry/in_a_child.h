// A part of a test run in a process of its own, so that a bound on its memory, a peak of it, or a
// failure to allocate stays there: what it said on standard error, what it gave, and how it ended.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <type_traits>

template <class Result>
struct ChildsRun {
    std::string said;
    Result given{};
    bool gave = false;
    int status = -1; // as waitpid gives it
};

// What the part gives is handed over as its bytes. What escapes it ends the child, not the tests.
template <class Part>
ChildsRun<std::invoke_result_t<Part>> InAChild(const Part& part)
{
    using Result = std::invoke_result_t<Part>;
    static_assert(std::is_trivially_copyable_v<Result>);
    ChildsRun<Result> run;
    int said[2];
    int given[2];
    if (pipe(said) != 0)
        return run;
    if (pipe(given) != 0) {
        close(said[0]);
        close(said[1]);
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        close(given[0]);
        if (dup2(said[1], STDERR_FILENO) < 0)
            _exit(EXIT_FAILURE);
        try {
            const Result result = part();
            _exit(write(given[1], &result, sizeof result) == sizeof result ? 0 : 1);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    close(said[1]);
    close(given[1]);
    char bytes[512];
    for (ssize_t length; (length = read(said[0], bytes, sizeof bytes)) > 0;)
        run.said.append(bytes, static_cast<std::size_t>(length));
    close(said[0]);
    run.gave = read(given[0], &run.given, sizeof run.given) == sizeof run.given;
    close(given[0]);
    if (child > 0)
        waitpid(child, &run.status, 0);
    return run;
}
