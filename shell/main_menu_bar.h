// The main window's menu bar, which is the icon bar or the soft keys.
#pragma once

#include "window/menu_bar.h"

#include <memory>

class CMainMenuBar : public CMenuBar {
public:
    CMainMenuBar();
};

// Null when the bar's window cannot be made.
std::unique_ptr<CMainMenuBar> CreateMainMenuBar();
