// The shell: it keeps the top bar and the host's window in step with the program's windows, and
// those with the screen and the input panel.
#pragma once

#include "platform/shell/top_bar.h"
#include "platform/windows/shell_hooks.h"

#include <functional>
#include <map>

namespace platform {

class SystemShell final : public ShellHooks {
public:
    // What a window has asked for while it is the active one.
    struct Wishes {
        bool okButton = false;
        bool hidesTopBar = false;
        bool hidesPanelButton = false;
        std::optional<std::u16string> title;
    };

    SystemShell();

    static SystemShell& Current() { return static_cast<SystemShell&>(ShellHooks::Current()); }

    // False unless the window is one that can be active.
    bool ChangeWishes(HWND window, const std::function<void(Wishes&)>& change);
    TopBar& Bar() { return *m_topBar; }

    bool PanelIsUp() const { return m_panelIsUp; }
    void ShowPanel(bool shown);
    RECT VisibleDesktop() const;
    // Makes the window fill what the bars and the input panel leave.
    bool Fit(HWND window) const;

    void OnMainWindowCreated(HWND window) override;
    void OnWindowDestroyed(HWND window) override;
    void OnTitleChanged() override;
    void OnScreenRotated(const RECT& formerWorkArea) override;
    void OnInputPanelRequested(bool shown) override;

private:
    Wishes WishesOf(HWND window) const;
    std::u16string TitleFor(HWND window) const;
    RECT FreeArea(RECT workArea) const;
    void Refit(HWND window, const RECT& formerWorkArea) const;

    std::shared_ptr<TopBar> m_topBar = std::make_shared<TopBar>();
    std::map<HWND, Wishes> m_wishes;
    bool m_panelIsUp = false;
};

} // namespace platform
