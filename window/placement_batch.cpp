#include "window/placement_batch.h"

PlacementBatch::PlacementBatch(int expectedCount) : m_batch(BeginDeferWindowPos(expectedCount)) {}

PlacementBatch::~PlacementBatch()
{
    EndDeferWindowPos(m_batch);
}

void PlacementBatch::Place(HWND hWnd, const CeRect& rect)
{
    m_batch = DeferWindowPos(m_batch, hWnd, nullptr, rect.left, rect.top, rect.Width(),
                             rect.Height(), SWP_NOZORDER);
}
