/*
 * Copies accelerator tables out of resources and turns key messages that match an entry into
 * WM_COMMAND. LoadAcceleratorsW stores a table under a handle, and TranslateAcceleratorW looks it
 * up by that handle and sends the command of the first entry that matches.
 */
#include "platform/windows/accelerators.h"

#include "platform/resources.h"
#include "platform/windowing.h"

#include <cstring>

using platform::Accelerators;

namespace {

constexpr WORD kVirtualKey = 0x01;
constexpr WORD kWithShift = 0x04;
constexpr WORD kWithControl = 0x08;
constexpr WORD kWithAlt = 0x10;
constexpr WORD kFromAccelerator = 1;

bool Matches(const Accelerators::Entry& entry, const MSG& message)
{
    if (message.wParam != entry.key)
        return false;
    // Without kVirtualKey the key is a character, so it is matched against WM_CHAR and the Shift
    // and Control states are not looked at.
    if (!(entry.flags & kVirtualKey))
        return message.message == WM_CHAR;
    const int held = (GetKeyState(VK_SHIFT) < 0 ? kWithShift : 0) |
                     (GetKeyState(VK_CONTROL) < 0 ? kWithControl : 0);
    return message.message == WM_KEYDOWN &&
           (entry.flags & (kWithShift | kWithControl | kWithAlt)) == held;
}

} // namespace

HACCEL LoadAcceleratorsW(HINSTANCE instance, const WCHAR* name)
{
    const HRSRC resource = FindResourceW(instance, name, RT_ACCELERATOR);
    // An entry takes 8 bytes, so a resource of 24 bytes gives three entries; an incomplete one at
    // the end is dropped.
    const std::size_t count = SizeofResource(instance, resource) / sizeof(Accelerators::Entry);
    if (count == 0)
        return nullptr;

    auto table = std::make_shared<Accelerators::Table>(count);
    std::memcpy(table->data(), LockResource(LoadResource(instance, resource)),
                count * sizeof(Accelerators::Entry));
    return Accelerators::Current().tables.Add(std::move(table));
}

int TranslateAcceleratorW(HWND window, HACCEL handle, const MSG* message)
{
    const auto table = Accelerators::Current().tables.Find(handle);
    if (!table || !message || !IsWindow(window))
        return FALSE;
    for (const Accelerators::Entry& entry : *table) {
        if (Matches(entry, *message)) {
            // A match counts as translated whatever the window answers to the command.
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(entry.command, kFromAccelerator), 0);
            return TRUE;
        }
    }
    return FALSE;
}
