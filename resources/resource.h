// The numbers of the program's resources, controls and commands, for the script and the code.
#pragma once

// Pictures

// Game database

// Strings
#define IDS_APP_TITLE 1
