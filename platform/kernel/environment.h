// What the device was started with, for the services that start after it.
#pragma once

#include "platform/device.h"
#include "platform/kernel/service.h"

#include <algorithm>

namespace platform {

class Environment : public Service<Environment> {
public:
    Environment(Host& host, DeviceSettings settings) : m_host(host), m_settings(std::move(settings))
    {
    }

    Host& GetHost() const { return m_host; }
    const DeviceSettings& Settings() const { return m_settings; }

private:
    Host& m_host;
    DeviceSettings m_settings;
};

inline Host& CurrentHost()
{
    return Environment::Current().GetHost();
}

// The platform's lengths are designed for this many dots per inch.
constexpr int kBaseDpi = 96;

// Such a length in the screen's pixels.
inline int Scaled(int length)
{
    return (length * Environment::Current().Settings().screen.dpi + kBaseDpi / 2) / kBaseDpi;
}

// The same rounded down, for lengths of which many must fit into a given room.
inline int ScaledDown(int length)
{
    return length * Environment::Current().Settings().screen.dpi / kBaseDpi;
}

// For the system font and what is as wide as its text. These grow less on a screen that would
// otherwise, held upright, be too narrow for the dialogs.
inline int ScaledToFit(int length)
{
    constexpr int kWidestDialog = 234;
    const SIZE screen = Environment::Current().Settings().screen.size;
    const int room = std::max(kWidestDialog, std::min(screen.cx, screen.cy));
    return std::min(Scaled(length), (length * room + kWidestDialog / 2) / kWidestDialog);
}

} // namespace platform
