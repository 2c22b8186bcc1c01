// The program from its start to its end.
#pragma once

#include "platform/types.h"

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, const WCHAR* commandLine, int nCmdShow);

// Gives FALSE when the program is to end. ExitInstance is due either way.
BOOL InitInstance(HINSTANCE hInstance, int nCmdShow);
void ExitInstance();
