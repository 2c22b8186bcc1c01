/*
 * Reads the screen's size and density and the data folder from environment variables. A folder
 * variable that is unset, empty or relative gives way to the next source, whereas a malformed or
 * out-of-range screen ends in a StartupError.
 */
#include "platform/host/desktop_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace platform {
namespace {

constexpr int kLowestDpi = 72;
constexpr int kHighestDpi = 384;
constexpr int kShortestSideAt96Dpi = 160;
constexpr int kLongestSide = 4096;

// Consumes the number and what follows it from the front of `text`, so that calls chain:
// 480x640@192 leaves 640@192 after the first. On failure `text` may already be shortened.
bool TakeNumber(std::string_view& text, int& number, std::string_view followedBy)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    if (error != std::errc{} || !text.starts_with(followedBy))
        return false;
    text.remove_prefix(followedBy.size());
    return true;
}

std::filesystem::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    // A null pointer cannot make a path, so an unset variable becomes an empty one, which is not
    // absolute.
    return value ? value : "";
}

std::filesystem::path HomeFolder()
{
    if (const auto home = Variable("HOME"); home.is_absolute())
        return home;
    if (const passwd* account = getpwuid(getuid()))
        return account->pw_dir;
    throw StartupError("there is no home folder; set HOME or XDG_DATA_HOME");
}

} // namespace

ScreenMode ParseScreenMode(std::string_view text)
{
    ScreenMode mode;
    if (!TakeNumber(text, mode.size.cx, "x") || !TakeNumber(text, mode.size.cy, "@") ||
        !TakeNumber(text, mode.dpi, "") || !text.empty())
        throw StartupError("SOLITAIRES_SCREEN must be WIDTHxHEIGHT@DPI, such as 480x640@192");

    using std::to_string;
    if (mode.dpi < kLowestDpi || mode.dpi > kHighestDpi) {
        throw StartupError("SOLITAIRES_SCREEN must have " + to_string(kLowestDpi) + " to " +
                           to_string(kHighestDpi) + " dpi");
    }
    // Multiplying first keeps the fraction: 192 dpi asks for 320 pixels, 72 dpi for 120. The range
    // check above has already ruled out a zero or negative dpi.
    const int shortestSide = kShortestSideAt96Dpi * mode.dpi / 96;
    const auto [shorter, longer] = std::minmax(mode.size.cx, mode.size.cy);
    if (shorter < shortestSide || longer > kLongestSide) {
        throw StartupError("SOLITAIRES_SCREEN must have sides of " + to_string(shortestSide) +
                           " to " + to_string(kLongestSide) + " pixels at that dpi");
    }
    return mode;
}

ScreenMode ChosenScreen(ScreenMode byDefault)
{
    const char* setting = std::getenv("SOLITAIRES_SCREEN");
    return setting && *setting ? ParseScreenMode(setting) : byDefault;
}

std::filesystem::path UserDataFolder()
{
    const auto dataHome = Variable("XDG_DATA_HOME");
    // HomeFolder may throw, but it runs only when XDG_DATA_HOME gives no absolute path.
    return (dataHome.is_absolute() ? dataHome : HomeFolder() / ".local/share") / "solitaires";
}

} // namespace platform
