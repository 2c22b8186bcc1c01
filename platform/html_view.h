// The HTML viewer control of the library "Htmlview.dll".
#pragma once

#include "platform/messages.h"

constexpr const WCHAR* WC_HTML = u"DISPLAYCLASS";

// Adds the HTML at lParam to the source, which DTM_ENDOFSOURCE shows. WM_SETTEXT replaces the
// source and shows it at once.
constexpr UINT DTM_ADDTEXTW = WM_USER + 102;
constexpr UINT DTM_ENDOFSOURCE = WM_USER + 104;

// Whether tap-and-hold offers to copy the text, in lParam.
constexpr UINT DTM_ENABLECONTEXTMENU = WM_USER + 110;

// Registers the control's class.
BOOL InitHTMLControl(HINSTANCE instance);
