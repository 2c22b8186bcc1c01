#include "platform/host/standard_error_catch.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

// Into a file, not a pipe, so that no writer can ever wait for a reader; it has no name by which
// anyone else could open it. Where it cannot be made, standard error is left as it is.
StandardErrorCatch::StandardErrorCatch()
{
    std::fflush(stderr);
    Descriptor caught(memfd_create("standard error", MFD_CLOEXEC));
    Descriptor standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
    if (caught && standardError && dup2(caught.Get(), STDERR_FILENO) == STDERR_FILENO) {
        m_caught = std::move(caught);
        m_standardError = std::move(standardError);
    }
}

StandardErrorCatch::~StandardErrorCatch()
{
    const std::string text = Take();
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t part = write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            break;
        written += part;
    }
}

std::string StandardErrorCatch::Take()
{
    if (!m_standardError)
        return {};
    std::fflush(stderr);
    dup2(m_standardError.Get(), STDERR_FILENO);
    m_standardError = {};

    std::string text;
    char buffer[4096];
    for (ssize_t part; (part = pread(m_caught.Get(), buffer, sizeof buffer, text.size())) > 0;)
        text.append(buffer, part);
    m_caught = {};
    return text;
}

} // namespace platform
