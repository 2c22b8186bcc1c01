#include "window/scaling.h"

#include "platform/gdi.h"
#include "window/window_context.h"

int g_HIDPI_LogPixelsX = 0;
int g_HIDPI_LogPixelsY = 0;
int g_HIDPI_IconPixels = 0;
int g_HIDPI_IconPixels_Special = 0;
int g_HIDPI_BorderPixels = 0;
double g_HIDPI_NWFontScale = 0.0;
bool g_bIsVGA = false;
BOOL g_bSquareScreen = FALSE;

namespace {

constexpr int kVgaDpi = 192;

int SpecialIconPixels(int iconPixels)
{
    switch (iconPixels) {
    case 32:
        return 24;
    case 16:
        return 13;
    default:
        return iconPixels;
    }
}

} // namespace

void HIDPI_InitScaling()
{
    if (g_HIDPI_LogPixelsX != 0)
        return;

    const ClientContext screen(nullptr);
    g_HIDPI_LogPixelsX = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    g_HIDPI_LogPixelsY = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    g_HIDPI_IconPixels = GetSystemMetrics(SM_CXSMICON);
    g_HIDPI_IconPixels_Special = SpecialIconPixels(g_HIDPI_IconPixels);
    g_HIDPI_BorderPixels = GetSystemMetrics(SM_CXBORDER);
    g_HIDPI_NWFontScale = static_cast<double>(g_HIDPI_LogPixelsY) / kDesignDpi;
    g_bIsVGA = g_HIDPI_LogPixelsX == kVgaDpi;
    g_bSquareScreen = GetDeviceCaps(screen.Get(), HORZRES) == GetDeviceCaps(screen.Get(), VERTRES);
}
