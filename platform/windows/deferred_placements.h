// Batches of window positions that are applied together.
#pragma once

#include "platform/kernel/handle_table.h"
#include "platform/kernel/service.h"
#include "platform/windowing.h"

#include <vector>

namespace platform {

struct DeferredPlacements : Service<DeferredPlacements> {
    struct Placement {
        HWND window;
        HWND after;
        POINT corner;
        SIZE size;
        UINT flags;
    };
    using Batch = std::vector<Placement>;

    HandleTable<HDWP, Batch> batches;
};

} // namespace platform
