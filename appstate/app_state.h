// The part of the main window that the engine, the game field and the dialogs share with it.
#pragma once

#include "appstate/preferences.h"

// The program's module, from which all resources are loaded.
inline HINSTANCE g_hInst = nullptr;

struct CAppState {
    WORD m_nHint = 0;     // which of the possible moves "Show Next Move" shows next
    DWORD m_nElapsed = 0; // seconds of play in the current game
    bool m_bSettingsChanged = false;
    Preferences m_prefs;
};
