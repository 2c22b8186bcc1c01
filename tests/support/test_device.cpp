/*
 * Sets up a device on a headless host and reads colours back from the screen that the host
 * presents. The area functions all go through Pixel, so an area that reaches off the screen
 * throws.
 */
#include "tests/support/test_device.h"

#include <algorithm>

namespace {

platform::DeviceSettings SettingsFor(TestDeviceOptions options, const TemporaryFolder& fallback)
{
    // Comes last, so that a test's own resources are found first.
    options.resources.push_back(ProgramResources());
    return {options.screen, options.dataFolder.empty() ? fallback.Path() : options.dataFolder,
            std::move(options.resources)};
}

} // namespace

// Relies on the order of the members: the folder must exist before the settings take its path.
TestDevice::TestDevice(TestDeviceOptions options)
    : m_settings(SettingsFor(std::move(options), m_temporaryFolder)), m_device(m_host, m_settings)
{
}

COLORREF TestDevice::Pixel(POINT point) const
{
    const auto [pixels, size] = m_host.Screen();
    if (point.x < 0 || point.y < 0 || point.x >= size.cx || point.y >= size.cy)
        throw std::out_of_range("the point is not on the presented screen");
    const std::uint32_t pixel = pixels[point.y * size.cx + point.x];
    // The screen has red in the high byte, a COLORREF in the low one: 0x112233 becomes 0x332211.
    return RGB(pixel >> 16, pixel >> 8, pixel);
}

int TestDevice::CountPixels(const RECT& area, COLORREF color) const
{
    return static_cast<int>(std::ranges::count(Pixels(area), color));
}

std::vector<COLORREF> TestDevice::Pixels(const RECT& area) const
{
    std::vector<COLORREF> colors;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x)
            colors.push_back(Pixel({x, y}));
    }
    return colors;
}
