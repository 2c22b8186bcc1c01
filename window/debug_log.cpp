#include "window/debug_log.h"

void DebugLog(const WCHAR*, ...) {}
