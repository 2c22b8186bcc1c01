#include "shell/main_menu_bar.h"

#include "appstate/configuration.h"
#include "resources/resource.h"
#include "shell/look.h"
#include "shell/main_wnd.h"
#include "window/scaling.h"

namespace {

// The low-resolution pictures would be too small to tap on a finer screen.
bool StartsWithSoftkeys()
{
    return !g_bHighResBuild && g_HIDPI_NWFontScale > 1.0;
}

} // namespace

CMainMenuBar::CMainMenuBar()
    : CMenuBar(*g_pMainWnd, g_hInst, IDR_ICON_BAR, IDR_SOFTKEY_BAR, StartsWithSoftkeys(),
               IconBarBitmapId(), kIconBarPictures, 0)
{
}

std::unique_ptr<CMainMenuBar> CreateMainMenuBar()
{
    auto bar = std::make_unique<CMainMenuBar>();
    return bar->GetMenuBarHWND() ? std::move(bar) : nullptr;
}
