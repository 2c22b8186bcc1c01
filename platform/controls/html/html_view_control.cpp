/*
 * Shows HTML source as wrapped text that scrolls vertically and can be copied. The source is set
 * at once with WM_SETTEXT, or added in parts with DTM_ADDTEXTW and shown at DTM_ENDOFSOURCE.
 * ShowSource parses it into m_text, OnLayoutChanged wraps that into m_lines, and Paint draws the
 * lines moved up by m_offset. Keys and the scroll bar both pass through Scroll to ScrollTo, which
 * settles the new offset.
 */
#include "platform/controls/html/html_view_control.h"

#include "platform/gdi/rect.h"
#include "platform/gdi_guards.h"
#include "platform/html_view.h"
#include "platform/kernel/environment.h"
#include "platform/menus.h"
#include "platform/shell.h"

#include <utility>

namespace platform {
namespace {

constexpr UINT kCopyCommand = 1;

// At 96 dots per inch.
constexpr int kMargin = 7;
constexpr int kLineSpacing = 2;

constexpr std::pair<UINT, UINT> kScrollKeys[] = {
    {VK_UP, SB_LINEUP},      {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN},
    {VK_SPACE, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM},
};

int LineHeight()
{
    return theme::TextHeight(theme::Font()) + Scaled(kLineSpacing);
}

} // namespace

LRESULT HtmlViewControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        m_source = TextParam(lParam);
        m_offset = 0;
        ShowSource();
        return TRUE;
    case DTM_ADDTEXTW:
        // Nothing is parsed yet, because a tag split between two parts would be taken for text.
        m_source += TextParam(lParam);
        return 0;
    case DTM_ENDOFSOURCE:
        ShowSource();
        return 0;
    case DTM_ENABLECONTEXTMENU:
        m_hasContextMenu = lParam != 0;
        return 0;
    case WM_VSCROLL:
        Scroll(wParam);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kCopyCommand)
            CopyText();
        return 0;
    default:
        return Control::HandleMessage(message, wParam, lParam);
    }
}

void HtmlViewControl::Paint(HDC dc)
{
    const RECT client = ClientRect();
    FillSolidRect(dc, client, theme::kWindow);
    RECT row = RectAt({0, Scaled(kMargin) - m_offset}, {client.right, LineHeight()});
    for (const RunsOfLine& line : m_lines) {
        if (!IsEmpty(Intersection(row, client))) {
            for (const TextRun& run : line) {
                SelectObject(dc, run.font);
                theme::DrawLabel(dc, Moved(row, {Scaled(kMargin) + run.x, 0}), run.text,
                                 theme::kText, kPlainLine);
            }
        }
        // The row moves on for lines out of sight as well, since each line's place follows from
        // the one before it.
        row = Moved(row, {0, Height(row)});
    }
}

// The outcome does not depend on whether the scroll bar is there now, since showing or removing it
// comes back here.
void HtmlViewControl::OnLayoutChanged()
{
    const RECT client = ClientRect();
    const int barWidth = theme::ScrollBarWidth();
    // This is the width without a scroll bar, whether or not one is there: a client width of 200
    // beside a 13 pixel bar counts as 213, less the margins.
    const int width = Width(client) + (Style() & WS_VSCROLL ? barWidth : 0) - 2 * Scaled(kMargin);
    m_lines = WrapStyledText(m_text, width);
    // A page too tall for the window is wrapped again, narrower by the bar that it is going to
    // need.
    if (PageHeight() > Height(client))
        m_lines = WrapStyledText(m_text, width - barWidth);

    SetScrollBar(SB_VERT, PageHeight(), Height(client), m_offset);
    ScrollTo(m_offset);
}

void HtmlViewControl::OnKeyDown(UINT key)
{
    for (const auto& [scrollKey, request] : kScrollKeys) {
        if (scrollKey == key)
            Scroll(request);
    }
}

void HtmlViewControl::OnPress(POINT point)
{
    SetFocus(Handle());
    const SHRGINFO gesture{sizeof gesture, Handle(), point, SHRG_RETURNCMD};
    // The gesture is tested last because SHRecognizeGesture waits to see whether the stylus is
    // held down, which is pointless with no menu to offer.
    if (m_hasContextMenu && !m_text.empty() && SHRecognizeGesture(&gesture) == GN_CONTEXTMENU)
        OfferCopying(point);
}

void HtmlViewControl::ShowSource()
{
    m_text = ParseHtml(m_source);
    OnLayoutChanged();
    Invalidate();
}

int HtmlViewControl::PageHeight() const
{
    return static_cast<int>(m_lines.size()) * LineHeight() + 2 * Scaled(kMargin);
}

void HtmlViewControl::Scroll(WPARAM request)
{
    ScrollTo(RequestedPosition(SB_VERT, request, LineHeight()));
}

void HtmlViewControl::ScrollTo(int offset)
{
    const SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS, .nPos = offset};
    // SetScrollInfo returns the position after fitting it to the range and page, so an offset
    // beyond the end of a page that became shorter is pulled back here. Only a real move repaints.
    offset = SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    if (std::exchange(m_offset, offset) != offset)
        Invalidate();
}

// The menu opens a little below the stylus, so that lifting it does not choose the item.
void HtmlViewControl::OfferCopying(POINT point)
{
    const OwnedHandle<HMENU, DestroyMenu> menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, kCopyCommand, u"Copy All");
    ClientToScreen(Handle(), &point);
    // Without TPM_RETURNCMD the choice arrives as a WM_COMMAND message, where HandleMessage picks
    // out kCopyCommand.
    TrackPopupMenuEx(menu.get(), 0, point.x, point.y + Scaled(kMargin), Handle(), nullptr);
}

void HtmlViewControl::CopyText() const
{
    std::u16string plain;
    // The copy is made from the parsed text, so it has no tags and none of the breaks that
    // wrapping puts in.
    for (const StyledUnit& styled : m_text)
        plain += styled.unit;
    CurrentHost().SetClipboardText(plain);
}

} // namespace platform

BOOL InitHTMLControl(HINSTANCE)
{
    WNDCLASSW registered{};
    // A class that is already registered counts as success; its details are not used.
    return GetClassInfoW(nullptr, WC_HTML, &registered) ||
           platform::BuiltInWindow::RegisterClass<platform::HtmlViewControl>(WC_HTML);
}
