/*
 * Finds the device's virtual key for an SDL key, first in a table of named keys, then by range for
 * letters and digits. Any other key gives no value.
 */
#include "platform/host/sdl_keys.h"

#include "platform/messages.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

struct KeyPair {
    SDL_Keycode desktop;
    UINT device;
};

// Left and right Shift, the two Ctrl keys and the two Enter keys each share one device key, so the
// program cannot tell them apart.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_LSHIFT, VK_SHIFT},  {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL}, {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},     {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},         {SDLK_HOME, VK_HOME},     {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},           {SDLK_RIGHT, VK_RIGHT},   {SDLK_DOWN, VK_DOWN},
    {SDLK_DELETE, VK_DELETE},   {SDLK_F1, VK_F1},         {SDLK_F2, VK_F2},
};

} // namespace

std::optional<UINT> VirtualKeyOf(const SDL_Keysym& key)
{
    if (const auto* named = std::ranges::find(kNamedKeys, key.sym, &KeyPair::desktop);
        named != std::end(kNamedKeys))
        return named->device;
    // Virtual keys of letters are the capitals: SDLK_c is 2 past SDLK_a and gives 'C'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    // Digits have their ASCII codes on both sides.
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return key.sym;
    return std::nullopt;
}

} // namespace platform
