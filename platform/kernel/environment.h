// What the device was started with, for the services that start after it.
#pragma once

#include "platform/device.h"
#include "platform/kernel/service.h"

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

// A length designed for 96 dots per inch, in the screen's pixels.
inline int Scaled(int length)
{
    return (length * Environment::Current().Settings().screen.dpi + 48) / 96;
}

// The same rounded down, for lengths of which many must fit into a given room.
inline int ScaledDown(int length)
{
    return length * Environment::Current().Settings().screen.dpi / 96;
}

} // namespace platform
