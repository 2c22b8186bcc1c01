// What the window manager tells the shell, which is built on top of it.
#pragma once

#include "platform/kernel/service.h"
#include "platform/types.h"

namespace platform {

class ShellHooks : public Service<ShellHooks> {
public:
    virtual void OnMainWindowCreated(HWND window) = 0;
    virtual void OnWindowDestroyed(HWND window) = 0;
    // Another window is the active one, or a top-level window's text has changed.
    virtual void OnTitleChanged() = 0;
    virtual void OnScreenRotated(const RECT& formerWorkArea) = 0;
    virtual void OnInputPanelRequested(bool shown) = 0;

protected:
    ~ShellHooks() = default;
};

} // namespace platform
