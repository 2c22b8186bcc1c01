/*
 * Overrides the tap handler to do nothing, leaving bHandled as passed.
 */
#include "window/dlg_control_context.h"

CeDlgControlContext::CeDlgControlContext() = default;
CeDlgControlContext::~CeDlgControlContext() = default;

void CeDlgControlContext::OnLButtonDown(UINT, POINT, bool&) {}
