/*
 * Checks the host-backed services of the platform against a test device: the clocks, time
 * formatting, the random numbers and the counting of library loads. Where a test needs the device,
 * it makes one of its own first, so no state passes from one test to the next.
 */
#include "platform/kernel.h"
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
    // The three clocks must move together: 61'000 ms are 61 whole seconds. A wSecond of 1 also
    // relies on the device starting at a full minute.
    EXPECT_EQ(GetTickCount() - ticks, 61'000);
    EXPECT_EQ(platform::time() - before, 61);

    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(now.wSecond, 1);
}

TEST(Clocks, ATimeIsWrittenWholeOrNotAtAll)
{
    const auto written = [](SYSTEMTIME time, int room) {
        std::u16string text(room, 0);
        GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_FORCE24HOURFORMAT, &time, nullptr, text.data(),
                       room);
        return std::u16string(text.c_str());
    };
    // The room counts the terminator: the text has 8 characters, so 9 units hold it, while 8 leave
    // the buffer's zeros as they were.
    EXPECT_EQ(written({17, 4, 9}, 9), u"17:04:09");
    EXPECT_EQ(written({17, 4, 9}, 8), u"");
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

TEST(Libraries, StayLoadedUntilTheLastLoadIsFreed)
{
    const TestDevice device;
    EXPECT_EQ(LoadLibraryW(u"other.dll"), nullptr);

    const HMODULE library = LoadLibraryW(u"HTMLVIEW.DLL");
    EXPECT_EQ(LoadLibraryW(u"htmlview.dll"), library);
    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_TRUE(FreeLibrary(library));
    // Two loads under names that differ in case gave one handle and a count of two, so the third
    // call has nothing left to free.
    EXPECT_FALSE(FreeLibrary(library));
}

} // namespace
