/*
 * Gathers window placements under a handle and applies them together. DeferWindowPos adds a
 * placement to the batch that BeginDeferWindowPos stored in a shared table, and EndDeferWindowPos
 * passes them to SetWindowPos in the order they were added.
 */
#include "platform/windows/deferred_placements.h"

using platform::DeferredPlacements;

HDWP BeginDeferWindowPos(int count)
{
    if (count < 0)
        return nullptr;
    return DeferredPlacements::Current().batches.Add(std::make_shared<DeferredPlacements::Batch>());
}

// A window that is gone is left out, so that the others still get their places.
HDWP DeferWindowPos(HDWP handle, HWND window, HWND after, int x, int y, int width, int height,
                    UINT flags)
{
    const auto batch = DeferredPlacements::Current().batches.Find(handle);
    if (!batch)
        return nullptr;
    batch->push_back({window, after, {x, y}, {width, height}, flags});
    return handle;
}

BOOL EndDeferWindowPos(HDWP handle)
{
    // The batch leaves the table before the first window moves, so its handle no longer finds it
    // while SetWindowPos runs.
    const auto batch = DeferredPlacements::Current().batches.Remove(handle);
    if (!batch)
        return FALSE;
    for (const auto& [window, after, corner, size, flags] : *batch)
        SetWindowPos(window, after, corner.x, corner.y, size.cx, size.cy, flags);
    return TRUE;
}
