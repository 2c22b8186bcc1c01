/*
 * Clears the window library's globals around the life of a test device. The base class is built
 * first, so a device exists by the time that the scaling is measured from cleared values.
 */
#include "tests/support/scaled_device.h"

#include "window/scaling.h"
#include "window/separator.h"
#include "window/wnd.h"

ScaledDevice::ScaledDevice(TestDeviceOptions options) : TestDevice(std::move(options))
{
    ResetWindowLibrary();
    HIDPI_InitScaling();
}

ScaledDevice::~ScaledDevice()
{
    ResetWindowLibrary();
}

void ResetWindowLibrary()
{
    g_HIDPI_LogPixelsX = 0;
    g_HIDPI_LogPixelsY = 0;
    g_HIDPI_IconPixels = 0;
    g_HIDPI_IconPixels_Special = 0;
    g_HIDPI_BorderPixels = 0;
    g_HIDPI_NWFontScale = 0.0;
    g_bIsVGA = false;
    g_bSquareScreen = FALSE;
    g_bGenericClassRegistered = false;
    g_hbrSeparator = nullptr;
}
