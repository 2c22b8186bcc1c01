/*
 * Keeps the columns of a list and paints their titles side by side, each item starting where the
 * one before it ends. Insert and SetWidth change the columns and ask for a repaint. An HDM_LAYOUT
 * request is answered with the header's place, a strip taken off the top of the caller's
 * rectangle.
 */
#include "platform/controls/header.h"

#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"

namespace platform {
namespace {

constexpr int kHeight = 19; // at 96 dots per inch

} // namespace

int Header::Height()
{
    return ScaledDown(kHeight);
}

int Header::Insert(WPARAM index, Column column)
{
    // The index is compared while still unsigned, so -1 passed as a WPARAM is huge and appends:
    // with 3 columns it becomes 3.
    const auto place = static_cast<int>(std::min(index, m_columns.size()));
    m_columns.insert(m_columns.begin() + place, std::move(column));
    Invalidate();
    return place;
}

void Header::SetWidth(WPARAM index, int width)
{
    // The index is not checked here, so a caller has to ask IsColumn first.
    m_columns[index].width = std::max(0, width);
    Invalidate();
}

LRESULT Header::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != HDM_LAYOUT)
        return Control::HandleMessage(message, wParam, lParam);
    LayOut(*FromParam<const HDLAYOUT*>(lParam));
    return TRUE;
}

void Header::Paint(HDC dc)
{
    RECT item = ClientRect();
    item.left = -theme::LineWidth(); // the first divider stays out of sight
    theme::DrawHeaderItem(dc, item, {}, DT_LEFT);
    for (const Column& column : m_columns) {
        item.right = item.left + column.width;
        theme::DrawHeaderItem(dc, item, column.title, column.alignment);
        item.left = item.right;
    }
}

void Header::LayOut(const HDLAYOUT& layout) const
{
    RECT& area = *layout.prc;
    *layout.pwpos = {.x = area.left,
                     .y = area.top,
                     .cx = Width(area),
                     .cy = Height(),
                     .flags = SWP_NOZORDER | SWP_NOACTIVATE};
    // This comes last because area is the caller's own rectangle, and the position above needs its
    // old top.
    area.top += Height();
}

} // namespace platform
