/*
 * Joins a field, a drop-down button and a popup ListBox into one control. Messages about rows are
 * translated and go through SendToList, which refits the list and brings the field up to date;
 * those about text go to the edit field if there is one. The list owns the selection, and the
 * field follows it through ShowSelection. While the list is down the selection may wander
 * unreported: CloseUp then either reports the difference from m_selectionBeforeDrop or puts that
 * row back.
 */
#include "platform/controls/combo_box.h"

#include "platform/controls/edit.h"
#include "platform/controls/window_queries.h"
#include "platform/gdi/rect.h"
#include "platform/gdi_guards.h"
#include "platform/kernel/environment.h"
#include "platform/windows/menu_bar_dock.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr int kFieldHeight = 19; // at 96 dots per inch
constexpr int kFieldItem = -1;   // stands for the field where a message takes a row
constexpr DWORD kKindMask = 0x3;

struct Translation {
    UINT comboMessage;
    UINT listMessage;
};

constexpr auto kListMessages = std::to_array<Translation>({
    {CB_ADDSTRING, LB_ADDSTRING},
    {CB_DELETESTRING, LB_DELETESTRING},
    {CB_FINDSTRING, LB_FINDSTRING},
    {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
    {CB_GETCOUNT, LB_GETCOUNT},
    {CB_GETCURSEL, LB_GETCURSEL},
    {CB_GETHORIZONTALEXTENT, LB_GETHORIZONTALEXTENT},
    {CB_GETITEMDATA, LB_GETITEMDATA},
    {CB_GETITEMHEIGHT, LB_GETITEMHEIGHT},
    {CB_GETLBTEXT, LB_GETTEXT},
    {CB_GETLBTEXTLEN, LB_GETTEXTLEN},
    {CB_GETTOPINDEX, LB_GETTOPINDEX},
    {CB_INITSTORAGE, LB_INITSTORAGE},
    {CB_INSERTSTRING, LB_INSERTSTRING},
    {CB_RESETCONTENT, LB_RESETCONTENT},
    {CB_SETCURSEL, LB_SETCURSEL},
    {CB_SETHORIZONTALEXTENT, LB_SETHORIZONTALEXTENT},
    {CB_SETITEMDATA, LB_SETITEMDATA},
    {CB_SETITEMHEIGHT, LB_SETITEMHEIGHT},
    {CB_SETTOPINDEX, LB_SETTOPINDEX},
});

std::optional<UINT> ListMessageFor(UINT message)
{
    const auto found = std::ranges::find(kListMessages, message, &Translation::comboMessage);
    return found == kListMessages.end() ? std::nullopt : std::optional(found->listMessage);
}

void Place(HWND window, const RECT& rect, UINT flags)
{
    SetWindowPos(window, HWND_TOP, rect.left, rect.top, Width(rect), Height(rect),
                 flags | SWP_NOACTIVATE);
}

} // namespace

LRESULT ComboBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Comes before the translation, whose table also holds the two item height messages; other
    // messages with -1, such as CB_SETCURSEL, pass on to the list.
    if (static_cast<int>(wParam) == kFieldItem) {
        if (message == CB_GETITEMHEIGHT)
            return m_fieldHeight;
        if (message == CB_SETITEMHEIGHT)
            return SetFieldHeight(LOWORD(lParam)) ? CB_OKAY : CB_ERR;
    }
    if (const auto listMessage = ListMessageFor(message))
        return SendToList(*listMessage, wParam, lParam);

    switch (message) {
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
    case CB_LIMITTEXT:
    case WM_SETTEXT:
    case WM_CLEAR:
    case WM_COPY:
    case WM_CUT:
    case WM_PASTE:
        // Without an edit field even WM_SETTEXT is refused, so a program cannot put in a text that
        // is not the list's choice.
        return m_edit ? HandleEditMessage(message, wParam, lParam) : CB_ERR;
    default:
        return HandleOwnMessage(message, wParam, lParam);
    }
}

LRESULT ComboBox::HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CB_SELECTSTRING:
        return SelectString(wParam, lParam);
    case CB_SHOWDROPDOWN:
        wParam ? DropDown() : CloseUp(Outcome::Accept);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return m_dropped;
    case CB_GETDROPPEDCONTROLRECT:
        *FromParam<RECT*>(lParam) = Enclosure(ScreenRectOf(Handle()), ListPlace());
        return TRUE;
    case CB_SETDROPPEDWIDTH:
        // Only a least width: on a box 120 wide, setting 80 answers 120.
        m_listSize.cx = static_cast<int>(wParam);
        [[fallthrough]];
    case CB_GETDROPPEDWIDTH:
        return DroppedWidth();
    case CB_SETEXTENDEDUI:
        m_extendedKeys = wParam != 0;
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return m_extendedKeys;
    case CB_SETLOCALE:
        return std::exchange(m_locale, static_cast<LCID>(wParam));
    case CB_GETLOCALE:
        return m_locale;
    case CB_EDITFOCUSLOST:
        OnFocusChanged(false);
        return 0;
    case WM_COMMAND:
        OnEditNotification(HIWORD(wParam));
        return 0;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        if (m_edit)
            return SendMessageW(m_edit, message, wParam, lParam);
        break;
    case WM_ENABLE:
        EnableWindow(m_edit, wParam != 0);
        break;
    case WM_SETFONT:
        SendMessageW(m_edit, message, wParam, lParam);
        SendToList(message, wParam, lParam);
        break;
    case WM_DESTROY:
        DestroyWindow(m_list->Handle());
        break;
    }
    return Control::HandleMessage(message, wParam, lParam);
}

LRESULT ComboBox::HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CB_GETEDITSEL:
        return SendMessageW(m_edit, EM_GETSEL, 0, 0);
    case CB_SETEDITSEL:
        // Sign-extended so that -1 survives the 16-bit halves: 0xFFFF0000 becomes 0 and -1, which
        // selects the whole text.
        return SendMessageW(m_edit, EM_SETSEL, static_cast<SHORT>(LOWORD(lParam)),
                            static_cast<SHORT>(HIWORD(lParam)));
    case CB_LIMITTEXT:
        return SendMessageW(m_edit, EM_LIMITTEXT, wParam, 0);
    default:
        return SendMessageW(m_edit, message, wParam, lParam);
    }
}

// Changes the list on a program's behalf, without CBN_SELCHANGE. The field is rewritten only when
// the message sets the selection or costs the list its selection, as deleting the chosen row can.
LRESULT ComboBox::SendToList(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool hadSelection = m_list->Selection() != RowList::kNoRow;
    const LRESULT result = SendMessageW(m_list->Handle(), message, wParam, lParam);
    FitList();
    const bool lostSelection = hadSelection && m_list->Selection() == RowList::kNoRow;
    if (message == LB_SETCURSEL || message == LB_RESETCONTENT || lostSelection) {
        // A choice made by the program counts as the new starting point, so a later Cancel returns
        // to it and Accept does not report it.
        m_selectionBeforeDrop = m_list->Selection();
        ShowSelection();
    }
    return result;
}

void ComboBox::Paint(HDC dc)
{
    const COLORREF textColor = PaintBackground(dc, WM_CTLCOLOREDIT);
    theme::State state = ThemeState();
    state.focused = IsSelfOrChild(Handle(), GetFocus());
    state.pressed = m_dropped;
    theme::DrawFieldBorder(dc, ClientRect(), state);
    theme::DrawDropDownButton(dc, ButtonRect(), state);
    if (m_edit)
        return;

    if (state.focused && !m_dropped)
        FillSolidRect(dc, FieldRect(), theme::kPressedFace);
    RECT label = FieldRect();
    label.left += TextPadding();
    theme::DrawLabel(dc, label, Text(), textColor, kPlainLine | DT_END_ELLIPSIS);
}

LRESULT ComboBox::DialogCode(UINT key) const
{
    // Enter and Escape must reach OnKeyDown to close the list instead of working the dialog; Tab
    // still moves on, and the lost focus then accepts the choice.
    if (m_dropped && key != VK_TAB)
        return DLGC_WANTALLKEYS;
    return key == VK_LEFT || key == VK_RIGHT ? 0 : DLGC_WANTARROWS;
}

// The box draws its border itself, and scroll bars are the list's affair.
void ComboBox::OnCreate()
{
    m_fieldHeight = Scaled(kFieldHeight);
    // The list comes before the field, because ShowSelection and the edit field's notifications
    // read its selection.
    m_list = std::make_shared<ListBox>();
    m_list->Create(WS_EX_NOACTIVATE, WS_POPUP | WS_BORDER, {}, Handle());
    if ((Style() & kKindMask) == CBS_DROPDOWNLIST)
        ShowSelection();
    else
        CreateEdit();
    SetWindowLongW(Handle(), GWL_STYLE, Style() & ~(WS_BORDER | WS_HSCROLL | WS_VSCROLL));
    Place(Handle(), {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// The height that a program gives includes the list; the window keeps that of the field.
void ComboBox::OnLayoutChanged()
{
    CloseUp(Outcome::Cancel);
    const RECT client = ClientRect();
    // With a field of 19, a box made 120 high leaves 101 for the list. SetFieldHeight then shrinks
    // the window to 19, which brings a second pass that finds the heights equal and changes
    // neither.
    if (client.bottom > m_fieldHeight)
        m_listSize.cy = client.bottom - m_fieldHeight;
    if (client.bottom != m_fieldHeight)
        SetFieldHeight(m_fieldHeight);
    Place(m_edit, FieldRect(), 0);
    FitList();
}

void ComboBox::OnFocusChanged(bool focused)
{
    if (!focused) {
        CloseUp(Outcome::Accept);
    } else if (m_edit) {
        SendMessageW(m_edit, EM_SETSEL, 0, -1);
        SetFocus(m_edit);
    }
    Invalidate();
}

void ComboBox::OnKeyDown(UINT key)
{
    // In an edit field a space is a character to type.
    const bool spaceToggles = key == VK_SPACE && !m_edit;
    if (m_dropped) {
        if (key == VK_RETURN || spaceToggles)
            CloseUp(Outcome::Accept);
        else if (key == VK_ESCAPE)
            CloseUp(Outcome::Cancel);
        else
            m_list->SelectByKey(key);
    } else if (spaceToggles || (key == VK_DOWN && m_extendedKeys)) {
        DropDown();
    } else if (!m_extendedKeys) {
        const int previous = m_list->Selection();
        m_list->SelectByKey(key);
        ReportChangeSince(previous);
    }
}

void ComboBox::OnCharacter(WCHAR unit)
{
    const int previous = m_list->Selection();
    m_list->SelectByInitial(unit);
    if (!m_dropped)
        ReportChangeSince(previous);
}

// While the list is down the box holds the capture, and so sees every press on the screen.
void ComboBox::OnPress(POINT point)
{
    if (!m_dropped) {
        // Focus moves before the list drops: an edit field gets it by way of the box, whose own
        // loss of it would close the list again.
        SetFocus(Handle());
        DropDown();
    } else if (PointInList(point)) {
        OnDrag(point);
    } else {
        CloseUp(Outcome::Cancel);
    }
}

void ComboBox::OnDrag(POINT point)
{
    if (const auto inList = PointInList(point))
        m_list->SelectAt(*inList);
}

void ComboBox::OnRelease(POINT point)
{
    // Control has already ended the tracking. A release outside the list, such as that of the
    // click that dropped it, leaves it down, so the capture is taken back to see the next press.
    if (PointInList(point))
        CloseUp(Outcome::Accept);
    else
        BeginTracking();
}

void ComboBox::CreateEdit()
{
    const auto edit = std::make_shared<Edit>();
    m_edit = edit->Create(0, WS_CHILD | WS_VISIBLE, {}, Handle());
    edit->Serve(Handle());
    SetWindowTextW(m_edit, Text().c_str());
    EnableWindow(m_edit, IsWindowEnabled(Handle()));
}

// Typing lets go of the chosen row once the text differs from it. The comparison spares the
// selection when ShowSelection itself writes the text, since that equals the chosen row's.
void ComboBox::OnEditNotification(UINT code)
{
    if (code == EN_SETFOCUS) {
        Invalidate();
    } else if (code == EN_CHANGE && TextOf(m_edit) != m_list->SelectedText()) {
        m_list->Select(RowList::kNoRow);
        m_selectionBeforeDrop = RowList::kNoRow;
    }
}

int ComboBox::SelectString(WPARAM startAfter, LPARAM text)
{
    const auto row = static_cast<int>(SendToList(LB_FINDSTRING, startAfter, text));
    if (row != LB_ERR)
        SendToList(LB_SETCURSEL, row, 0);
    return row;
}

bool ComboBox::SetFieldHeight(int height)
{
    if (height == 0)
        return false;
    // Stored before the resizing, whose WM_SIZE runs OnLayoutChanged: with 19 still stored, a new
    // height of 25 would be taken for a list 6 high and undone.
    m_fieldHeight = height;
    Place(Handle(), {0, 0, ClientRect().right, height}, SWP_NOMOVE | SWP_NOZORDER);
    return true;
}

RECT ComboBox::ButtonRect() const
{
    RECT button = Inset(ClientRect(), theme::LineWidth());
    // In a box 120 wide, with a line of 1 and a scroll bar of 17, the button runs from 102 to 119
    // and the field from 1 to 102.
    button.left = button.right - theme::ScrollBarWidth();
    return button;
}

RECT ComboBox::FieldRect() const
{
    RECT field = Inset(ClientRect(), theme::LineWidth());
    field.right = ButtonRect().left;
    return field;
}

int ComboBox::DroppedWidth() const
{
    return std::max(m_listSize.cx, ClientRect().right);
}

// Whole rows, below the field unless more of them fit above it.
RECT ComboBox::ListPlace() const
{
    const RECT field = ScreenRectOf(Handle());
    const int border = 2 * theme::LineWidth();
    const bool scrollsSideways =
        SendMessageW(m_list->Handle(), LB_GETHORIZONTALEXTENT, 0, 0) > DroppedWidth() - border;
    const int frame = border + (scrollsSideways ? theme::ScrollBarWidth() : 0);
    const auto heightWithin = [&](int room) {
        // With rows 16 high, a frame of 2 and at most 101 allowed, 6 rows fit, so a list of 10
        // rows gets a height of 98. An empty list or a lack of room still gives one row.
        const int rows = (std::min(room, m_listSize.cy) - frame) / m_list->RowHeight();
        return frame + std::max(1, std::min(rows, m_list->RowCount())) * m_list->RowHeight();
    };

    const RECT menuBar = MenuBarRect();
    const int below = heightWithin(menuBar.top - field.bottom);
    const int above = heightWithin(field.top - theme::BarHeight());
    // The forced single row may reach past the menu bar even when the place above is no taller, so
    // that case also sends the list up.
    const bool dropsUp = above > below || field.bottom + below > menuBar.top;
    // Moved left to end by the menu bar's right edge; a list wider than that starts at 0.
    const int left = std::max(0, std::min(field.left, menuBar.right - DroppedWidth()));
    return dropsUp ? RectAt({left, field.top - above}, {DroppedWidth(), above})
                   : RectAt({left, field.bottom}, {DroppedWidth(), below});
}

// Also while it is hidden, since its size decides how far it scrolls.
void ComboBox::FitList() const
{
    Place(m_list->Handle(), ListPlace(), SWP_NOZORDER);
}

std::optional<POINT> ComboBox::PointInList(POINT point) const
{
    MapWindowPoints(Handle(), m_list->Handle(), &point, 1);
    RECT rows{};
    GetClientRect(m_list->Handle(), &rows);
    return Contains(rows, point) ? std::optional(point) : std::nullopt;
}

void ComboBox::DropDown()
{
    if (std::exchange(m_dropped, true))
        return;
    m_selectionBeforeDrop = m_list->Selection();
    Place(m_list->Handle(), ListPlace(), SWP_SHOWWINDOW);
    m_list->ScrollIntoView(m_list->Selection());
    BeginTracking();
    Invalidate();
}

void ComboBox::CloseUp(Outcome outcome)
{
    // Cleared first, so that calls brought on meanwhile by a loss of capture or focus find the
    // list already up and do nothing.
    if (!std::exchange(m_dropped, false))
        return;
    EndTracking();
    ShowWindow(m_list->Handle(), SW_HIDE);
    Invalidate();
    // Cancel need not rewrite the field, which no move in the dropped list has touched.
    if (outcome == Outcome::Accept)
        ReportChangeSince(m_selectionBeforeDrop);
    else
        m_list->Select(m_selectionBeforeDrop);
}

void ComboBox::ShowSelection()
{
    const std::u16string text = m_list->SelectedText();
    if (m_edit) {
        SetWindowTextW(m_edit, text.c_str());
        SendMessageW(m_edit, EM_SETSEL, 0, -1);
    } else {
        // Goes past this class's HandleMessage, which refuses WM_SETTEXT when there is no edit
        // field.
        Control::HandleMessage(WM_SETTEXT, 0, ToParam(text.c_str()));
    }
}

void ComboBox::ReportChangeSince(int previousSelection)
{
    if (m_list->Selection() == previousSelection)
        return;
    // The field changes before the parent is told, so its handler reads the new text.
    ShowSelection();
    SendCommand(CBN_SELCHANGE);
}

} // namespace platform
