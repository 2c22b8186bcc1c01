// The window of a dialog. It offers every message to the dialog procedure, and does what a dialog
// must with those that are left.
#pragma once

#include "platform/controls/dialogs/dialog_template.h"
#include "platform/windows/built_in_window.h"
#include "platform/windows/modal_loop.h"

namespace platform {

class Dialog : public BuiltInWindow {
public:
    static constexpr int kExtraBytes = DWL_USER + sizeof(LONG_PTR);
    static constexpr INT_PTR kFailed = -1;

    // A hidden dialog with all its controls, whose procedure has yet to get WM_INITDIALOG.
    static std::shared_ptr<Dialog> Build(const DialogTemplate& description, HWND parentOrOwner,
                                         DLGPROC procedure, const WCHAR* className = WC_DIALOG);

    void StartModeless(LPARAM parameter, bool visible);

    // Destroys the window afterwards. A run that is broken off answers IDCANCEL.
    INT_PTR RunModal(LPARAM parameter);
    void End(INT_PTR result);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::optional<LRESULT> OfferToProcedure(UINT message, WPARAM wParam, LPARAM lParam);
    void Initialize(LPARAM parameter);
    void Show();
    void RunLoop(LPARAM parameter);
    void Cancel();
    void EraseBackground(HDC dc);
    void PassFocusOn(HWND from);
    void MoveFocus(WPARAM target, bool targetIsWindow);

    std::optional<ModalLoop> m_loop; // none for a modeless dialog
    INT_PTR m_result = IDCANCEL;
};

} // namespace platform
