// What the main window and the dialogs have in common on the screen.
#pragma once

#include "platform/gdi_guards.h"

constexpr int kMenuBarHeight = 26; // at 96 dots per inch
constexpr int kIconBarPictures = 4;

UINT IconBarBitmapId();
OwnedFont CreateHeadingFont();
OwnedFont CreateSmallFont();

// The brush, as the answer to a WM_CTLCOLOR message.
INT_PTR DialogBackground();
