// The handheld as a whole. The platform's calls work while a Device exists, and nothing of theirs
// but the data folder outlives it.
#pragma once

#include "platform/host.h"
#include "platform/resource_file.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

struct ScreenMode {
    SIZE size{};
    int dpi = 0;
};

struct DeviceSettings {
    ScreenMode screen;
    std::filesystem::path dataFolder;    // need not exist yet
    std::vector<ResourceFile> resources; // the program's module, searched in this order
};

// Thrown when the device cannot run at all; the text is one line for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// There is at most one at a time.
class Device {
public:
    Device(Host& host, const DeviceSettings& settings);
    ~Device();

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};

} // namespace platform
