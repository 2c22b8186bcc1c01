// Lines between the controls of a dialog, drawn by the dialog or as a control of their own.
#pragma once

#include "platform/types.h"

// Across the dialog, a few pixels above the control.
void DrawSeparator(HWND dialog, HDC hdc, int controlId);
void DrawThickSeparator(HWND dialog, HDC hdc, int controlId);

extern HBRUSH g_hbrSeparator;

// Registers or unregisters the window class "NWSEPARATOR".
void InitSeparator(BOOL init);
LRESULT SeparatorProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
