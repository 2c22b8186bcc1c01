#include "platform/shell/system_shell.h"

#include "platform/gdi/icons.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/kernel/environment.h"
#include "platform/shell.h"
#include "platform/windows/display.h"
#include "platform/windows/placement.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"

#include <utility>

namespace platform {
namespace {

constexpr int kPanelHeight = 80;

RECT TopBarRect()
{
    RECT strip = Display::Current().Bounds();
    strip.bottom = Display::Current().WorkArea().top;
    return strip;
}

void AnnounceSettingChange(UINT setting)
{
    for (const WindowPtr& window : TopLevelWindows())
        SendMessageW(window->handle, WM_SETTINGCHANGE, setting, 0);
}

} // namespace

SystemShell::SystemShell()
{
    const HWND bar = m_topBar->Create(WS_EX_TOPMOST | WS_EX_NOACTIVATE, WS_POPUP | WS_VISIBLE,
                                      TopBarRect(), nullptr);
    WindowOf(bar)->belongsToShell = true;
}

bool SystemShell::ChangeWishes(HWND handle, const std::function<void(Wishes&)>& change)
{
    const WindowPtr window = WindowOf(handle);
    if (!window || !window->CanBeActive())
        return false;
    change(m_wishes[handle]);
    OnTitleChanged();
    return true;
}

void SystemShell::ShowPanel(bool shown)
{
    if (std::exchange(m_panelIsUp, shown) != shown)
        AnnounceSettingChange(SPI_SETSIPINFO);
}

RECT SystemShell::VisibleDesktop() const
{
    const RECT workArea = Display::Current().WorkArea();
    return m_panelIsUp ? FreeArea(workArea) : workArea;
}

bool SystemShell::Fit(HWND window) const
{
    if (!IsWindow(window))
        return false;
    MoveWindowTo(window, FreeArea(Display::Current().WorkArea()));
    return true;
}

void SystemShell::OnMainWindowCreated(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    CurrentHost().SetTitle(window->text);
    if (const PixelView icon = IconPixels(window->windowClass->description.hIcon); icon.pixels)
        CurrentHost().SetIcon(icon);
}

void SystemShell::OnWindowDestroyed(HWND window)
{
    m_wishes.erase(window);
    m_topBar->RemoveIcons(window, std::nullopt);
}

void SystemShell::OnTitleChanged()
{
    const HWND active = GetActiveWindow();
    const Wishes wishes = WishesOf(active);
    m_topBar->Show(TitleFor(active), wishes.okButton ? active : nullptr);
    ShowWindow(m_topBar->Handle(), wishes.hidesTopBar ? SW_HIDE : SW_SHOWNA);
}

void SystemShell::OnScreenRotated(const RECT& formerWorkArea)
{
    MoveWindowTo(m_topBar->Handle(), TopBarRect());
    for (const WindowPtr& window : TopLevelWindows()) {
        if (!window->belongsToShell && !window->isMenuBar)
            Refit(window->handle, formerWorkArea);
    }
    AnnounceSettingChange(SETTINGCHANGE_RESET);
}

// The user raises the panel with its button, so not while that is hidden.
void SystemShell::OnInputPanelRequested(bool shown)
{
    if (!shown || !WishesOf(GetActiveWindow()).hidesPanelButton)
        ShowPanel(shown);
}

SystemShell::Wishes SystemShell::WishesOf(HWND window) const
{
    const auto found = m_wishes.find(window);
    return found == m_wishes.end() ? Wishes{} : found->second;
}

// A window that has no title, or shows it in a caption of its own, borrows its owner's.
std::u16string SystemShell::TitleFor(HWND handle) const
{
    const WindowPtr mainWindow = WindowTree::Current().MainWindow();
    const WindowPtr window = handle ? WindowOf(handle) : mainWindow;
    if (!window)
        return {};
    if (const auto title = WishesOf(window->handle).title)
        return *title;
    if (window == mainWindow || (!window->text.empty() && !window->HasStyle(WS_CAPTION)))
        return window->text;
    return TitleFor(window->owner);
}

RECT SystemShell::FreeArea(RECT workArea) const
{
    workArea.bottom -= theme::BarHeight() + (m_panelIsUp ? Scaled(kPanelHeight) : 0);
    return workArea;
}

// A window that filled the screen fills it again, and any other goes to the middle.
void SystemShell::Refit(HWND window, const RECT& formerWorkArea) const
{
    RECT rect{};
    GetWindowRect(window, &rect);
    const RECT workArea = Display::Current().WorkArea();
    const RECT formerFreeArea = FreeArea(formerWorkArea);
    if (EqualRect(&rect, &formerWorkArea)) {
        MoveWindowTo(window, workArea);
    } else if (EqualRect(&rect, &formerFreeArea)) {
        Fit(window);
    } else {
        const RECT centred = CenteredIn(FreeArea(workArea), SizeOf(rect));
        MoveWindowTo(window, RectAt({std::max(centred.left, workArea.left),
                                     std::max(centred.top, workArea.top)},
                                    SizeOf(rect)));
    }
}

} // namespace platform
