/*
 * Has NativeScreen give 240 by 320 at 96 dots per inch.
 */
#include "appstate/configuration.h"

const bool g_bHighResBuild = false;
