// A device on the headless host, with a data folder of its own.
#pragma once

#include "appstate/configuration.h"
#include "platform/host/headless_host.h"
#include "tests/support/temporary_folder.h"

struct TestDeviceOptions {
    platform::ScreenMode screen = NativeScreen();
    std::vector<platform::ResourceFile> resources; // searched before the program's
    std::filesystem::path dataFolder;              // a temporary one if empty
};

class TestDevice {
public:
    explicit TestDevice(TestDeviceOptions options = {});

    platform::HeadlessHost& Host() { return m_host; }
    const std::filesystem::path& DataFolder() const { return m_settings.dataFolder; }

    // Of the screen as it was last presented.
    COLORREF Pixel(POINT point) const;
    int CountPixels(const RECT& area, COLORREF color) const;
    std::vector<COLORREF> Pixels(const RECT& area) const;

private:
    TemporaryFolder m_temporaryFolder;
    platform::DeviceSettings m_settings;
    platform::HeadlessHost m_host;
    platform::Device m_device;
};
