#include "window/scaling.h"

int g_HIDPI_LogPixelsX = 0;
int g_HIDPI_LogPixelsY = 0;
int g_HIDPI_IconPixels = 0;
int g_HIDPI_IconPixels_Special = 0;
int g_HIDPI_BorderPixels = 0;
double g_HIDPI_NWFontScale = 0.0;
bool g_bIsVGA = false;
BOOL g_bSquareScreen = FALSE;
