// The row of buttons along the bottom of a property sheet: OK, Cancel and Apply, or a wizard's
// Back, Next or Finish, and Cancel. A button that the sheet does not have is left alone.
#pragma once

#include "platform/controls/dialogs/dialog_template.h"

#include <optional>

namespace platform {

class SheetButtons {
public:
    static std::vector<WindowTemplate> Describe(bool wizard);
    static SIZE RowSize();
    // The PSBTN_ value that a command stands for.
    static std::optional<int> ButtonOf(int command);

    explicit SheetButtons(HWND sheet) : m_sheet(sheet) {}

    void Place(const RECT& row) const;
    void EnableApply(bool enabled) const;
    void ShowWizardButtons(LPARAM flags) const;
    void ShowFinishAlone(const WCHAR* text) const;
    void TurnCancelIntoClose() const;
    bool CanCancel() const;
    HWND Default() const;

private:
    bool IsWizard() const;
    void Enable(int id, bool enabled) const;
    void Show(int id, bool shown) const;

    HWND m_sheet;
};

} // namespace platform
