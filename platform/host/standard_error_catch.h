// Keeps what is written on standard error while it lives, by this process and the libraries in it,
// which may say more there of a failure than they return.
#pragma once

#include "platform/kernel/descriptor.h"

#include <string>

namespace platform {

class StandardErrorCatch {
public:
    StandardErrorCatch();
    // Writes on standard error what was caught and not taken, so that nothing is lost.
    ~StandardErrorCatch();
    StandardErrorCatch(const StandardErrorCatch&) = delete;
    StandardErrorCatch& operator=(const StandardErrorCatch&) = delete;

    // Puts standard error back, and gives what was written on it.
    std::string Take();

private:
    Descriptor m_caught;
    Descriptor m_standardError;
};

} // namespace platform
