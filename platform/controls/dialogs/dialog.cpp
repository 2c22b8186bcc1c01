/*
 * Builds a dialog's window and controls from a description, then runs it modeless or in a modal
 * loop. Both ways keep one order: the window is built hidden, gets WM_INITDIALOG, and is shown
 * after that. Messages go first to the procedure kept in the DWL_DLGPROC slot; what it declines is
 * handled by the dialog and then by BuiltInWindow. Ending a modal run stores the result and stops
 * the loop, whereas a modeless dialog is just hidden and keeps its window.
 */
#include "platform/controls/dialogs/dialog.h"

#include "platform/controls/dialogs/dialog_navigation.h"
#include "platform/controls/window_queries.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/windows/display.h"

namespace platform {
namespace {

HWND CreateFromTemplate(const WindowTemplate& window, HWND parentOrOwner)
{
    const RECT& place = window.place;
    return CreateWindowExW(window.exStyle, window.className.c_str(), window.text.c_str(),
                           window.style, place.left, place.top, Width(place), Height(place),
                           parentOrOwner, FromParam<HMENU>(window.id), nullptr, nullptr);
}

// The template gives the client area, so the frame is added to the size while the corner stays
// where the template put it. If the frame adds 6 by 26 pixels, a client area of 200 by 100 at (10,
// 10) gives a window of 206 by 126 at (10, 10).
RECT FramePlace(const WindowTemplate& frame)
{
    RECT outer = frame.place;
    AdjustWindowRectEx(&outer, frame.style, FALSE, frame.exStyle);
    if (frame.style & WS_CHILD)
        return RectAt(TopLeft(frame.place), SizeOf(outer));

    const RECT workArea = Display::Current().WorkArea();
    if (frame.style & DS_CENTER)
        return CenteredIn(workArea, SizeOf(outer));
    // Positions count from the work area's corner: if that is (0, 30), a template's (10, 10)
    // becomes (10, 40).
    return Moved(RectAt(TopLeft(frame.place), SizeOf(outer)), TopLeft(workArea));
}

// For these the procedure's return value is itself the answer, such as a brush; for others it
// merely says whether DWL_MSGRESULT holds one.
bool IsAnsweredDirectly(UINT message)
{
    return message == WM_INITDIALOG ||
           (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

} // namespace

std::shared_ptr<Dialog> Dialog::Build(const DialogTemplate& description, HWND parentOrOwner,
                                      DLGPROC procedure, const WCHAR* className)
{
    WindowTemplate frame = description.frame;
    frame.className = className;
    frame.style &= ~WS_VISIBLE;
    frame.place = FramePlace(frame);
    const HWND window = CreateFromTemplate(frame, parentOrOwner);
    if (!window)
        return nullptr;

    // Set after the frame exists but before its controls do, so that what the controls send while
    // they are created already reaches the procedure.
    SetWindowLongW(window, DWL_DLGPROC, ToParam(procedure));
    for (WindowTemplate control : description.controls) {
        control.style |= WS_CHILD;
        if (!CreateFromTemplate(control, window)) {
            DestroyWindow(window);
            return nullptr;
        }
    }
    return From<Dialog>(window);
}

void Dialog::StartModeless(LPARAM parameter, bool visible)
{
    Initialize(parameter);
    if (visible)
        Show();
}

INT_PTR Dialog::RunModal(LPARAM parameter)
{
    const HWND previouslyActive = GetActiveWindow();
    RunLoop(parameter);
    // That need not be the owner, which an outer dialog may still keep disabled.
    if (IsWindow(previouslyActive))
        SetActiveWindow(previouslyActive);
    // The result is read after the window is gone, so callers must hold their own reference to the
    // object during the run.
    DestroyWindow(Handle());
    return m_result;
}

void Dialog::End(INT_PTR result)
{
    m_result = result;
    if (m_loop)
        m_loop->End();
    else
        ShowWindow(Handle(), SW_HIDE);
}

LRESULT Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto result = OfferToProcedure(message, wParam, lParam))
        return *result;

    switch (message) {
    case WM_ERASEBKGND:
        EraseBackground(FromParam<HDC>(wParam));
        return TRUE;
    case WM_GETFONT:
        return ToParam(theme::Font());
    case WM_SETFOCUS:
        PassFocusOn(FromParam<HWND>(wParam));
        return 0;
    case WM_NEXTDLGCTL:
        MoveFocus(wParam, LOWORD(lParam) != 0);
        return 0;
    case WM_CLOSE:
        Cancel();
        return 0;
    default:
        return BuiltInWindow::HandleMessage(message, wParam, lParam);
    }
}

// Empty if there is no procedure or it returned zero. The result slot is cleared, lent to this
// call and then put back: if an outer message had set 5 and this one sets 7, 7 is returned and 5
// is there again.
std::optional<LRESULT> Dialog::OfferToProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto procedure = FromParam<DLGPROC>(GetWindowLongW(Handle(), DWL_DLGPROC));
    if (!procedure)
        return std::nullopt;

    // A message sent from inside the procedure must not disturb the result of the outer one.
    const LRESULT outerResult = SetWindowLongW(Handle(), DWL_MSGRESULT, 0);
    const INT_PTR answer = procedure(Handle(), message, wParam, lParam);
    const LRESULT result = SetWindowLongW(Handle(), DWL_MSGRESULT, outerResult);
    if (!answer)
        return std::nullopt;
    return IsAnsweredDirectly(message) ? answer : result;
}

void Dialog::Initialize(LPARAM parameter)
{
    const HWND firstControl = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    SendMessageW(Handle(), WM_INITDIALOG, ToParam(firstControl), parameter);
}

// Whatever WM_INITDIALOG answered, a focus that it placed stays and a missing one is made up for:
// a frame cannot answer for the child dialogs that it creates.
void Dialog::Show()
{
    ShowWindow(Handle(), SW_SHOW);
    if (!HasStyle(Handle(), WS_CHILD) && !IsChild(Handle(), GetFocus()))
        PassFocusOn(nullptr);
}

void Dialog::RunLoop(LPARAM parameter)
{
    const ExclusiveInput exclusiveInput(Handle());
    // The loop must exist before WM_INITDIALOG is sent, because the procedure may call EndDialog
    // there; End would otherwise take the dialog for a modeless one. A dialog ended that early is
    // not shown.
    ModalLoop& loop = m_loop.emplace([this] { Cancel(); });
    Initialize(parameter);
    if (!loop.HasEnded())
        Show();
    loop.Run(Handle(), [this](MSG& message) { return IsDialogMessageW(Handle(), &message); });
}

// Asks rather than ends: the procedure gets IDCANCEL as a command and decides whether to call
// EndDialog.
void Dialog::Cancel()
{
    SendDialogCommand(Handle(), IDCANCEL);
}

void Dialog::EraseBackground(HDC dc)
{
    const auto brush =
        FromParam<HBRUSH>(SendMessageW(Handle(), WM_CTLCOLORDLG, ToParam(dc), ToParam(Handle())));
    const RECT client = ClientRect();
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_STATIC));
}

// The focus falls to a dialog when it is first activated and when the focused control goes away.
void Dialog::PassFocusOn(HWND from)
{
    FocusControl(GetNextDlgTabItem(Handle(), from, FALSE));
}

void Dialog::MoveFocus(WPARAM target, bool targetIsWindow)
{
    FocusControl(targetIsWindow ? FromParam<HWND>(target)
                                : GetNextDlgTabItem(Handle(), GetFocus(), target != 0));
}

} // namespace platform

using platform::Dialog;

INT_PTR DialogBoxIndirectParamW(HINSTANCE, const DLGTEMPLATE* dialogTemplate, HWND owner,
                                DLGPROC procedure, LPARAM parameter)
{
    const auto description = platform::ReadDialogTemplate(dialogTemplate);
    const auto dialog = description ? Dialog::Build(*description, owner, procedure) : nullptr;
    return dialog ? dialog->RunModal(parameter) : Dialog::kFailed;
}

HWND CreateDialogIndirectParamW(HINSTANCE, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM parameter)
{
    const auto description = platform::ReadDialogTemplate(dialogTemplate);
    const auto dialog = description ? Dialog::Build(*description, parent, procedure) : nullptr;
    if (!dialog)
        return nullptr;
    dialog->StartModeless(parameter, description->frame.style & WS_VISIBLE);
    // The procedure may have destroyed the window while it was being initialized.
    return IsWindow(dialog->Handle()) ? dialog->Handle() : nullptr;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    const auto object = Dialog::From<Dialog>(dialog);
    if (object)
        object->End(result);
    return object != nullptr;
}
