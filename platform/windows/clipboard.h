// Whether the program has the clipboard open. The text itself is kept by the host.
#pragma once

#include "platform/kernel.h"
#include "platform/kernel/service.h"

#include <memory>

namespace platform {

struct Clipboard : Service<Clipboard> {
    bool isOpen = false;
    std::unique_ptr<void, decltype(&LocalFree)> block{nullptr, LocalFree}; // the last one given
};

} // namespace platform
