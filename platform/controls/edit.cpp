/*
 * Implements a text field of one line, whose text, caret and selection live in m_line. Keys, the
 * mouse and the clipboard messages come down to a few operations: MoveCaret and Select change the
 * selection, and Replace changes the text. These finish in Refresh, which scrolls the caret into
 * view, places it and repaints. A changed text also goes through PublishText, which hands a copy
 * to the base window and sends EN_CHANGE. Inside a combo box, unused keys and the loss of focus
 * are passed on to it.
 */
#include "platform/controls/edit.h"

#include "platform/controls/window_queries.h"
#include "platform/gdi/rect.h"
#include "platform/gdi_guards.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/text.h"

#include <utility>

namespace platform {

LRESULT Edit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        m_line.SetText(TextParam(lParam));
        PublishText();
        return TRUE;
    case WM_LBUTTONDBLCLK:
        SelectWordAt(PointFromParam(lParam));
        return 0;
    case WM_COPY:
        Copy();
        return 0;
    case WM_CUT:
        // Cutting from a read-only field still copies, and Replace then leaves the text alone.
        Copy();
        [[fallthrough]];
    case WM_CLEAR:
        Replace({});
        return 0;
    case WM_PASTE:
        Paste();
        return 0;
    case EM_GETSEL:
        return MAKELONG(m_line.SelectionStart(), m_line.SelectionEnd());
    case EM_SETSEL:
        Select(static_cast<int>(wParam), static_cast<int>(lParam));
        return TRUE;
    case EM_LIMITTEXT:
        m_line.SetLimit(static_cast<int>(wParam));
        return TRUE;
    case EM_SETREADONLY:
        m_readOnly = wParam != 0;
        return TRUE;
    case EM_SETMARGINS:
        SetMargins(wParam, lParam);
        return 0;
    default:
        return Control::HandleMessage(message, wParam, lParam);
    }
}

void Edit::Paint(HDC dc)
{
    const COLORREF textColor = PaintBackground(dc, WM_CTLCOLOREDIT);
    const RECT visible = TextRect();
    IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);

    RECT line = visible;
    line.left -= m_scroll;
    theme::DrawLabel(dc, line, m_line.Text(), textColor, kPlainLine);
    if (HasFocus() && m_line.HasSelection()) {
        // The whole text is drawn a second time, but clipped to the selection, so that its letters
        // stay exactly where the first pass put them.
        IntersectClipRect(dc, line.left + OffsetOf(m_line.SelectionStart()), line.top,
                          line.left + OffsetOf(m_line.SelectionEnd()), line.bottom);
        FillSolidRect(dc, line, theme::kAccent);
        theme::DrawLabel(dc, line, m_line.Text(), theme::kOnAccent, kPlainLine);
    }
}

LRESULT Edit::DialogCode(UINT key) const
{
    const LRESULT arrows = key == VK_UP || key == VK_DOWN ? 0 : DLGC_WANTARROWS;
    const LRESULT forComboBox = m_comboBox ? SendMessageW(m_comboBox, WM_GETDLGCODE, key, 0) : 0;
    return DLGC_HASSETSEL | arrows | forComboBox;
}

void Edit::OnFocusChanged(bool focused)
{
    if (focused) {
        Refresh();
    } else {
        DestroyCaret();
        if (m_comboBox)
            SendMessageW(m_comboBox, CB_EDITFOCUSLOST, 0, 0);
    }
    SendCommand(focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

void Edit::OnKeyDown(UINT key)
{
    if (IsKeyDown(VK_CONTROL) && HandleShortcut(key))
        return;
    if (const auto target = CaretTarget(key))
        MoveCaret(*target, IsKeyDown(VK_SHIFT));
    else if (key == VK_BACK)
        EraseUpTo(m_line.Before(m_line.Caret()));
    else if (key == VK_DELETE)
        EraseUpTo(m_line.After(m_line.Caret()));
    else if (m_comboBox)
        SendMessageW(m_comboBox, WM_KEYDOWN, key, 0);
}

void Edit::OnCharacter(WCHAR unit)
{
    // A character outside the basic plane comes as two units. For D83D, DE00 the first call just
    // stores D83D, and the second inserts both at once.
    const WCHAR firstHalf = std::exchange(m_highSurrogate, IsHighSurrogate(unit) ? unit : 0);
    // Control characters, such as the one that Backspace produces, are dropped because OnKeyDown
    // deals with those keys.
    if (unit < u' ' || m_highSurrogate)
        return;
    Replace(firstHalf ? std::u16string{firstHalf, unit} : std::u16string{unit});
}

void Edit::OnPress(POINT point)
{
    SetFocus(Handle());
    BeginTracking();
    MoveCaret(PositionAt(point.x), IsKeyDown(VK_SHIFT));
}

void Edit::OnDrag(POINT point)
{
    MoveCaret(PositionAt(point.x), true);
}

std::optional<int> Edit::CaretTarget(UINT key) const
{
    const int caret = m_line.Caret();
    const bool byWord = IsKeyDown(VK_CONTROL);
    // With 2 to 5 selected, Left goes to 2 and Right to 5 instead of one character on from the
    // caret.
    const bool collapses = m_line.HasSelection() && !IsKeyDown(VK_SHIFT);
    switch (key) {
    case VK_LEFT:
        if (byWord)
            return m_line.WordStartBefore(caret);
        return collapses ? m_line.SelectionStart() : m_line.Before(caret);
    case VK_RIGHT:
        if (byWord)
            return m_line.WordStartAfter(caret);
        return collapses ? m_line.SelectionEnd() : m_line.After(caret);
    case VK_HOME:
        return 0;
    case VK_END:
        return m_line.Length();
    default:
        return std::nullopt;
    }
}

bool Edit::HandleShortcut(UINT key)
{
    switch (key) {
    case 'A':
        Select(0, m_line.Length());
        return true;
    case 'C':
        SendMessageW(Handle(), WM_COPY, 0, 0);
        return true;
    case 'V':
        SendMessageW(Handle(), WM_PASTE, 0, 0);
        return true;
    case 'X':
        SendMessageW(Handle(), WM_CUT, 0, 0);
        return true;
    default:
        return false;
    }
}

void Edit::MoveCaret(int position, bool extendSelection)
{
    m_line.MoveCaret(position, extendSelection);
    Refresh();
}

// A negative start drops the selection, and a negative end stands for the end of the text.
void Edit::Select(int start, int end)
{
    if (start < 0)
        m_line.MoveCaret(m_line.Caret(), false);
    else
        m_line.Select(start, end < 0 ? m_line.Length() : end);
    Refresh();
}

void Edit::SelectWordAt(POINT point)
{
    // Going forwards first matters when the point is at the start of a word: going back from there
    // would find the word before.
    const int end = m_line.WordStartAfter(PositionAt(point.x));
    Select(m_line.WordStartBefore(end), end);
}

void Edit::SetMargins(WPARAM which, LPARAM widths)
{
    if (which & EC_LEFTMARGIN)
        m_leftMargin = LOWORD(widths);
    if (which & EC_RIGHTMARGIN)
        m_rightMargin = HIWORD(widths);
    Refresh();
}

void Edit::Replace(std::u16string_view text)
{
    if (m_readOnly)
        return;
    m_line.ReplaceSelection(text);
    // The base window still has the text as last published, so the comparison tells whether
    // anything changed; erasing nothing sends no EN_CHANGE.
    if (m_line.Text() != Text())
        PublishText();
    else
        Refresh();
}

// Selects from the caret to the position and erases that; an existing selection is erased instead,
// and the position ignored. A read-only field is tested here so that its caret does not move.
void Edit::EraseUpTo(int position)
{
    if (!m_line.HasSelection() && !m_readOnly)
        m_line.MoveCaret(position, true);
    Replace({});
}

void Edit::Copy() const
{
    if (m_line.HasSelection())
        CurrentHost().SetClipboardText(m_line.Selection());
}

void Edit::Paste()
{
    if (const auto text = CurrentHost().ClipboardText())
        Replace(*text);
}

void Edit::PublishText()
{
    // Calls the base directly, because a WM_SETTEXT sent to the window would come back to Edit and
    // publish again without end. Storing comes before EN_CHANGE, so that a parent reading the text
    // then gets the new one.
    Control::HandleMessage(WM_SETTEXT, 0, ToParam(m_line.Text().c_str()));
    Refresh();
    SendCommand(EN_CHANGE);
}

RECT Edit::TextRect() const
{
    const RECT client = ClientRect();
    const int height = theme::TextHeight(Font());
    const int top = (client.bottom - height) / 2;
    return {TextPadding() + m_leftMargin, top, client.right - TextPadding() - m_rightMargin,
            top + height};
}

int Edit::OffsetOf(int position) const
{
    return theme::TextWidth(std::u16string_view(m_line.Text()).substr(0, position), Font());
}

// Finds the gap nearest to the point by passing a character once the point is beyond its middle.
// With gaps at 0, 8 and 16, an offset of 5 gives position 1, since 5 exceeds 4 but not 12.
int Edit::PositionAt(int x) const
{
    const int offset = x - TextRect().left + m_scroll;
    int position = 0;
    while (position < m_line.Length() &&
           offset > (OffsetOf(position) + OffsetOf(m_line.After(position))) / 2)
        position = m_line.After(position);
    return position;
}

void Edit::Refresh()
{
    const RECT visible = TextRect();
    const int width = std::max(0, Width(visible));
    const int caret = OffsetOf(m_line.Caret());
    // First takes back scrolling that would leave empty room after the text, then brings the caret
    // into view. For a width of 80, a text of 120 and a caret at 100, a scroll of 0 becomes 20. A
    // negative width would put clamp's lower limit above its upper one, hence the max above.
    m_scroll = std::min(m_scroll, OffsetOf(m_line.Length()) - width);
    m_scroll = std::clamp(m_scroll, std::max(0, caret - width), caret);
    if (HasFocus())
        PlaceCaret({visible.left + caret - m_scroll, visible.top});
    Invalidate();
}

void Edit::PlaceCaret(POINT place) const
{
    CreateCaret(Handle(), nullptr, theme::LineWidth(), theme::TextHeight(Font()));
    SetCaretPos(place.x, place.y);
    // A new caret is hidden until it is shown, so none appears beside a selection.
    if (!m_line.HasSelection())
        ShowCaret(Handle());
}

} // namespace platform
