// The pointer's shape. The wait cursor is the only one that a program can ask for.
#pragma once

#include "platform/kernel/handle_table.h"
#include "platform/kernel/service.h"

namespace platform {

struct Cursors : Service<Cursors> {
    const HCURSOR wait = FromParam<HCURSOR>(NewHandleId());
    HCURSOR shown = nullptr;
};

} // namespace platform
