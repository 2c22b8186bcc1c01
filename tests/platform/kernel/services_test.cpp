#include "platform/kernel/modules.h"
#include "platform/runtime.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

TEST(Clocks, FollowTheHost)
{
    const TestDevice device;
    const std::time_t before = platform::time();
    const DWORD ticks = GetTickCount();
    Sleep(61'000);
    EXPECT_EQ(GetTickCount() - ticks, 61'000);
    EXPECT_EQ(platform::time() - before, 61);

    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(now.wSecond, 1);
}

TEST(Clocks, ATimeIsWrittenWithTwelveOrTwentyFourHours)
{
    const auto written = [](SYSTEMTIME time, DWORD flags, int room = 25) {
        WCHAR text[25] = {};
        GetTimeFormatW(LOCALE_USER_DEFAULT, flags, &time, nullptr, text, room);
        return std::u16string(text);
    };
    EXPECT_EQ(written({17, 4, 9}, TIME_FORCE24HOURFORMAT), u"17:04:09");
    EXPECT_EQ(written({17, 4, 9}, 0), u"5:04:09 PM");
    EXPECT_EQ(written({0, 0, 0}, 0), u"12:00:00 AM");
    EXPECT_EQ(written({17, 4, 9}, TIME_FORCE24HOURFORMAT, 8), u"");
}

TEST(RandomNumbers, DependOnTheSeedAlone)
{
    const TestDevice device;
    const auto drawn = [](unsigned seed) {
        platform::srand(seed);
        return std::vector{platform::rand(), platform::rand(), platform::rand()};
    };
    EXPECT_EQ(drawn(1), drawn(1));
    EXPECT_NE(drawn(1), drawn(2));
}

int Answer()
{
    return 42;
}

TEST(Libraries, ExportByOrdinalUntilTheLastLoadIsFreed)
{
    const platform::Modules modules({{u"Sample.dll", {{1, platform::Export(Answer)}}}});
    EXPECT_EQ(LoadLibraryW(u"other.dll"), nullptr);

    const HMODULE library = LoadLibraryW(u"SAMPLE.DLL");
    EXPECT_EQ(LoadLibraryW(u"sample.dll"), library);
    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_EQ(GetProcAddressW(library, MAKEINTRESOURCE(1)), platform::Export(Answer));
    EXPECT_EQ(GetProcAddressW(library, MAKEINTRESOURCE(2)), nullptr);

    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_EQ(GetProcAddressW(library, MAKEINTRESOURCE(1)), nullptr);
    EXPECT_FALSE(FreeLibrary(library));
}

} // namespace
