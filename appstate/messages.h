// The messages with which the main window, the game field and the dialogs signal each other.
// None has parameters.
#pragma once

#include "platform/types.h"

constexpr UINT UM_SHOW_MENU_BAR = 0x1404; // posted to a dialog's parent after every modal run
constexpr UINT UM_CHECK_GAME = 0x1405;    // has the main window see whether the game has ended
constexpr UINT UM_SELECT_GAME = 0x1406;   // has the main window open the chooser
constexpr UINT UM_REFILL_LIST = 0x1407;   // the chooser's request to itself
