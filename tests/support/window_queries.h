// A window's text and its place on the screen, as values to compare.
#pragma once

#include "platform/controls/window_queries.h"

using platform::ScreenRectOf;
using platform::TextOf;
