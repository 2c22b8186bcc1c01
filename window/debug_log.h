// The debug log and the trace statements, both of which are switched off.
#pragma once

#include "platform/types.h"

void DebugLog(const WCHAR* format, ...);

constexpr bool kTracing = false;

// Where the trace statements lead. It does nothing: it is a place for a breakpoint.
void CeTrace(const WCHAR* format, ...);
