// Turns keys and typed text into messages, and knows which keys are down.
#pragma once

#include "platform/kernel/service.h"
#include "platform/windowing.h"

#include <optional>
#include <set>

namespace platform {

class Keyboard : public Service<Keyboard> {
public:
    std::optional<MSG> Press(UINT key);
    std::optional<MSG> Release(UINT key);
    std::optional<MSG> Type(WCHAR unit) const;

    bool IsDown(UINT key) const { return m_keysDown.contains(key); }
    void ForgetKeys() { m_keysDown.clear(); }

private:
    std::set<UINT> m_keysDown;
};

} // namespace platform
