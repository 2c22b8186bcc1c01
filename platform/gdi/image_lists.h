// The image lists behind their handles.
#pragma once

#include "platform/gdi_guards.h"
#include "platform/image_list.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/service.h"

#include <vector>

namespace platform {

struct ImageLists : Service<ImageLists> {
    struct Picture {
        // Owned here, so the bitmap lasts as long as its entry in the list.
        OwnedBitmap bitmap;
        COLORREF key;
    };

    struct List {
        // Fixed when the list is made, and every strip is cut to it.
        SIZE size;
        std::vector<Picture> pictures;
    };

    HandleTable<HIMAGELIST, List> lists;
};

} // namespace platform
