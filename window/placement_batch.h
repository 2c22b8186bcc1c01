// Moves several windows at once, when the batch goes out of scope.
#pragma once

#include "platform/windowing.h"
#include "window/geometry.h"

class PlacementBatch {
public:
    explicit PlacementBatch(int expectedCount);
    ~PlacementBatch();
    PlacementBatch(const PlacementBatch&) = delete;
    PlacementBatch& operator=(const PlacementBatch&) = delete;

    // A window that does not exist is passed over.
    void Place(HWND hWnd, const CeRect& rect);

private:
    HDWP m_batch;
};
