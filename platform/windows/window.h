// What the window manager knows of one window. Any message may destroy it, so code that sends one
// holds a WindowPtr; a destroyed window is out of the tree and therefore never shown.
#pragma once

#include "platform/gdi/region.h"
#include "platform/windowing.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BuiltInWindow;
struct Window;
struct WindowClass;

using WindowPtr = std::shared_ptr<Window>;

struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;

    int LastPosition() const;
    bool CanScroll() const { return LastPosition() > minimum; }
};

struct Window : std::enable_shared_from_this<Window> {
    enum class Stage { Creating, Alive, Dying };

    bool HasStyle(DWORD bits) const { return (style & bits) == bits; }
    bool HasExStyle(DWORD bits) const { return (exStyle & bits) == bits; }
    void SetStyle(DWORD bits, bool on) { style = on ? style | bits : style & ~bits; }

    bool IsDesktop() const { return !handle; }
    bool IsTopLevel() const { return parent && parent->IsDesktop(); }
    bool IsDying() const { return stage == Stage::Dying; }
    bool WantsToShow() const { return HasStyle(WS_VISIBLE) && !concealed; }
    bool IsShown() const;                     // with all its ancestors
    bool AcceptsInput() const;                // likewise
    bool Encloses(const Window& other) const; // is it, or an ancestor of it
    bool CanBeActive() const;
    Window& TopLevel();

    // Relative to the window's top left corner.
    RECT ClientArea() const;
    // Relative to the client area itself.
    RECT ClientRect() const;

    // These are in screen pixels.
    RECT ScreenRect() const;
    RECT ClientScreenRect() const;
    POINT ClientOrigin() const;
    Region Outline() const;   // what it would cover if nothing were in the way
    Region Footprint() const; // what can be seen of it and its descendants
    Region VisibleClient() const;
    Region VisibleWithoutChildren() const;

    HWND handle = nullptr;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    std::shared_ptr<BuiltInWindow> object;
    Stage stage = Stage::Creating;

    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    std::vector<LONG_PTR> extraLongs;
    std::u16string text;
    std::array<HICON, 2> icons{}; // by ICON_SMALL and ICON_BIG

    Window* parent = nullptr;
    std::vector<WindowPtr> children; // the uppermost first
    HWND owner = nullptr;
    HWND lastFocus = nullptr;

    RECT rect{}; // in the parent's client area
    std::optional<Region> shape;
    std::array<std::optional<ScrollRange>, 2> scrollRanges; // by SB_HORZ and SB_VERT

    Region invalid; // in the client area
    bool needsErase = false;
    bool frameIsInvalid = false;
    bool awaitsBeginPaint = false;
    bool redraws = true;

    bool isMenuBar = false;
    bool concealed = false; // a menu bar whose turn it is not
    bool belongsToShell = false;
};

} // namespace platform
