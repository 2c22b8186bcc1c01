// The debug log, which is switched off.
#pragma once

#include "platform/types.h"

void DebugLog(const WCHAR* format, ...);
