// The common dialog in which the user picks a colour from a palette.
#pragma once

#include "platform/types.h"

constexpr DWORD CC_RGBINIT = 0x0001;
constexpr DWORD CC_PREVENTFULLOPEN = 0x0004;
constexpr DWORD CC_ANYCOLOR = 0x0100;

struct CHOOSECOLOR {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    COLORREF rgbResult;     // with CC_RGBINIT also the colour to start from
    COLORREF* lpCustColors; // 16 more colours to offer
    DWORD Flags;
};

// FALSE when the user cancels.
BOOL ChooseColor(CHOOSECOLOR* choice);
