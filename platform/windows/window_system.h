// The window manager's services, which start after the screen and before the shell.
#pragma once

#include "platform/windows/accelerators.h"
#include "platform/windows/activation.h"
#include "platform/windows/caret.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/cursors.h"
#include "platform/windows/deferred_placements.h"
#include "platform/windows/display.h"
#include "platform/windows/input_queue.h"
#include "platform/windows/keyboard.h"
#include "platform/windows/message_pump.h"
#include "platform/windows/message_queues.h"
#include "platform/windows/painting.h"
#include "platform/windows/stylus.h"
#include "platform/windows/timers.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"

namespace platform {

// Members are constructed in the order they are declared and destroyed in reverse, so that order
// is the startup order of the services. A service that needs another while starting or stopping
// must stand below it.
struct WindowSystem {
    // The body runs after all the members are constructed, so Expose can rely on them when it is
    // given the whole display.
    WindowSystem() { Expose(display.Bounds()); }

    WindowClasses classes;
    WindowTree tree;
    DeferredPlacements deferredPlacements;
    Display display;
    Activation activation;
    Caret caret;
    Cursors cursors;
    Clipboard clipboard;
    Stylus stylus;
    Keyboard keyboard;
    Accelerators accelerators;
    Timers timers;
    MessageQueues messageQueues;
    InputQueue inputQueue;
    MessagePump messagePump;
};

} // namespace platform
