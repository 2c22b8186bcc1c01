// Which messages a caller of GetMessageW or PeekMessageW wants, and whether they leave the queue.
#pragma once

#include "platform/messages.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace platform {

struct MessageFilter {
    HWND window = nullptr; // none for any
    UINT first = 0;        // both 0 for any
    UINT last = 0;
    bool remove = true;

    bool Admits(UINT message) const
    {
        return (first == 0 && last == 0) || (message >= first && message <= last);
    }

    bool Admits(HWND addressee, UINT message) const
    {
        return (!window || addressee == window) && Admits(message);
    }

    std::optional<MSG> TakeFrom(std::deque<MSG>& queue) const
    {
        const auto found = std::ranges::find_if(
            queue, [this](const MSG& queued) { return Admits(queued.hwnd, queued.message); });
        if (found == queue.end())
            return std::nullopt;
        const MSG message = *found;
        if (remove)
            queue.erase(found);
        return message;
    }
};

} // namespace platform
