/*
 * Opens test dialogs from templates and routes their messages back to the fixture that opened
 * them. The fixture's address travels as the creation parameter, is stored in the dialog at
 * WM_INITDIALOG and is looked up for each later message. Commands and notifications are then
 * recorded, and a test's own handler may answer the message as well.
 */
#include "tests/platform/controls/dialog_fixture.h"

#include "platform/resources.h"

platform::ResourceFile ControlTestResources();

namespace {

const DLGTEMPLATE* LoadTemplate(UINT id)
{
    const HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCE(id), RT_DIALOG);
    return static_cast<const DLGTEMPLATE*>(LoadResource(nullptr, resource));
}

} // namespace

DialogFixture::DialogFixture(platform::ScreenMode screen)
    : m_device({.screen = screen, .resources = {ControlTestResources()}})
{
}

HWND DialogFixture::OpenModal(UINT id, HWND owner)
{
    // An empty result means that the dialog is still open. The call returns while the modal loop
    // is running, so the lambda keeps copies of its arguments.
    m_result.reset();
    m_user.Run([=, this] { m_result = RunModal(id, owner); });
    return GetActiveWindow();
}

INT_PTR DialogFixture::RunModal(UINT id, HWND owner)
{
    return DialogBoxIndirectParamW(nullptr, LoadTemplate(id), owner, Procedure, ToParam(this));
}

HWND DialogFixture::CreateChild(UINT id, HWND parent)
{
    return CreateDialogIndirectParamW(nullptr, LoadTemplate(id), parent, Procedure, ToParam(this));
}

HWND DialogFixture::OpenWithControl(const WCHAR* className, DWORD style, const RECT& place)
{
    const HWND control = AddControl(OpenModal(TEST_EMPTY), className, style, place);
    SetFocus(control);
    // Lets the messages from opening and focusing run out before the reports are cleared, so that
    // a test sees only what it causes itself.
    m_user.Settle();
    m_reports.clear();
    return control;
}

HWND DialogFixture::AddControl(HWND dialog, const WCHAR* className, DWORD style, const RECT& place)
{
    // For a child window the menu argument holds its control id.
    return CreateWindowExW(0, className, u"", style | WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                           place.left, place.top, platform::Width(place), platform::Height(place),
                           dialog, FromParam<HMENU>(ID_ADDED), nullptr, nullptr);
}

INT_PTR DialogFixture::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        SetWindowLongW(dialog, DWL_USER, lParam);
    // Messages that come before WM_INITDIALOG find no fixture yet and are left to the default
    // handling.
    auto* const fixture = FromParam<DialogFixture*>(GetWindowLongW(dialog, DWL_USER));
    return fixture ? fixture->Handle(dialog, message, wParam, lParam) : FALSE;
}

INT_PTR DialogFixture::Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Compares the whole wParam, so only a notification code of 0, such as a click, ends the
    // dialog. Other codes from these two ids are recorded.
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL))
        EndDialog(dialog, LOWORD(wParam));
    else if (message == WM_COMMAND)
        m_reports.emplace_back(LOWORD(wParam), HIWORD(wParam));
    else if (message == WM_NOTIFY)
        m_reports.emplace_back(wParam, FromParam<NMHDR*>(lParam)->code);
    // Runs for recorded messages too. Asking contains first keeps the map from gaining an empty
    // handler, which would throw when called.
    return m_handlers.contains(message) ? m_handlers[message](dialog, wParam, lParam) : FALSE;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(window, message, wParam, lParam);
}

POINT Middle(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
