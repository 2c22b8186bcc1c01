// The accelerator tables that have been loaded from resources.
#pragma once

#include "platform/kernel/handle_table.h"
#include "platform/kernel/service.h"

#include <vector>

namespace platform {

struct Accelerators : Service<Accelerators> {
    // As it lies in the resource.
    struct Entry {
        WORD flags;
        WORD key;
        WORD command;
        WORD padding;
    };
    using Table = std::vector<Entry>;

    HandleTable<HACCEL, Table> tables;
};

} // namespace platform
