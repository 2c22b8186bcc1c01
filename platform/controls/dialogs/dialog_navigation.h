// The keyboard interface of dialogs: the order of the controls, and what Tab, the arrows, Enter and
// Esc do. Child dialogs are seen through, so that a frame and its pages act as one.
#pragma once

#include "platform/dialogs.h"

#include <vector>

namespace platform {

bool CanTakeFocus(HWND control);

// Also selects all of an edit field's text. No control leaves the focus where it is.
void FocusControl(HWND control);

// The control and its siblings from one WS_GROUP up to the next.
std::vector<HWND> GroupOf(HWND control);
bool IsRadioButton(HWND control);

void SendDialogCommand(HWND dialog, int id);

// What Enter does in the dialog around a control that has no use for the key.
void ChooseDefaultCommand(HWND control);

} // namespace platform
