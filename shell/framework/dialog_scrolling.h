// Vertical scrolling of a dialog whose controls reach below it, for framed dialogs and pages alike.
#pragma once

#include "window/base_wnd.h"

// Gives true when all visible children fit. Otherwise `bottom` is the height that they need.
bool GetChildrenExtent(const CeBaseWnd& dialog, int& bottom);

void ScrollByRequest(CeBaseWnd& dialog, UINT request, int position, int thumbPosition);

// Moves the controls back to their unscrolled places, ahead of FitScrollRange.
void UnscrollChildren(CeBaseWnd& dialog);

// Starts at the top. Gives false, and leaves no scroll bar, when the controls fit.
bool FitScrollRange(CeBaseWnd& dialog, int visibleHeight);

void ScrollFocusIntoView(CeBaseWnd& dialog);
