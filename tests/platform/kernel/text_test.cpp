/*
 * Checks the text functions of the platform: printing into buffers, conversion between UTF-16,
 * UTF-8 and the code page, and the order in which texts are compared. The two helpers at the top
 * call the printing functions with their two ways of passing arguments. The tests share no state
 * and need no device.
 */
#include "platform/kernel/text.h"
#include "platform/runtime.h"
#include "platform/unicode.h"

#include <gtest/gtest.h>

namespace {

template <class... Arguments>
std::u16string Printed(const WCHAR* format, Arguments... arguments)
{
    WCHAR text[kMaxPrintedSize];
    // The end of the text comes from the returned length and not from a terminator, so a wrong
    // length shows up as a wrong string.
    return {text, text + wsprintfW(text, format, arguments...)};
}

int PrintInto(WCHAR* buffer, std::size_t count, const WCHAR* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = _vsnwprintf(buffer, count, format, arguments);
    va_end(arguments);
    return length;
}

TEST(Printing, KnowsNumbersAndTextsOfBothWidths)
{
    EXPECT_EQ(Printed(u"%d:%02d %ld %u%%", 3, 7, LONG{-5}, DWORD{4000000000}),
              u"3:07 -5 4000000000%");
    EXPECT_EQ(Printed(u"%#x %I64d %.2f", 255, -(1LL << 40), 0.125 * 4),
              u"0xff -1099511627776 0.50");
    EXPECT_EQ(Printed(u"%s %S %hs %c", u"♠", "\x80", "b", u'♥'), u"♠ € b ♥");
    EXPECT_EQ(Printed(u"[%-4s][%*.*s]", u"ab", 3, 1, u"cd"), u"[ab  ][  c]");
    // A width of 2000 is more than the buffer holds, so the text is cut and the terminator takes
    // the last unit.
    EXPECT_EQ(Printed(u"%2000d", 1).size(), kMaxPrintedSize - 1);
}

TEST(Printing, StaysWithinItsCountAndTerminatesOnlyWithRoom)
{
    std::u16string buffer = u"?????";
    // With a count of 3, "1234" loses its last digit and gives -1, "567" fits exactly but gets no
    // terminator, and "89" has one unit to spare for it. The question marks behind show that
    // nothing is written past the count.
    EXPECT_EQ(PrintInto(buffer.data(), 3, u"%d", 1234), -1);
    EXPECT_EQ(buffer, u"123??");
    EXPECT_EQ(PrintInto(buffer.data(), 3, u"%d", 567), 3);
    EXPECT_EQ(buffer, u"567??");
    EXPECT_EQ(PrintInto(buffer.data(), 3, u"%d", 89), 2);
    EXPECT_EQ(buffer[2], 0);
}

TEST(Utf8, ConvertsEveryLengthAndReplacesWhatIsIllFormed)
{
    EXPECT_EQ(platform::ToUtf8(u"aé♠🂡"), "aé♠🂡");
    EXPECT_EQ(platform::FromUtf8("aé♠🂡"), u"aé♠🂡");

    // The two halves of a surrogate pair stand in the wrong order and apart, so each is replaced
    // by itself.
    EXPECT_EQ(platform::ToUtf8(u"\xDC00-\xD800"), "\uFFFD-\uFFFD");
    // In turn: a lone continuation byte, an overlong form, a sequence cut short, an encoded
    // surrogate and a value past U+10FFFF. Each gives one replacement, and the "z" behind it must
    // survive.
    for (const std::string bytes :
         {"\x80", "\xC0\xAF", "\xE2\x99", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(platform::FromUtf8(bytes + "z"), u"\uFFFDz");
}

TEST(CodePage, EveryByteComesBackAndOtherCharactersGetTheDefault)
{
    for (int value = 0; value <= 0xFF; ++value) {
        const auto byte = static_cast<char>(value);
        EXPECT_EQ(platform::ToCodePage(platform::FromCodePage(byte)), byte);
    }

    char bytes[5];
    BOOL usedDefault = FALSE;
    // A length of -1 takes the terminator along, so four characters need five bytes. U+0080 has no
    // byte, since 0x80 is the euro sign here.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"Ÿé♠\x80", -1, bytes, 5, nullptr, &usedDefault), 5);
    EXPECT_STREQ(bytes, "\x9F\xE9??");
    EXPECT_TRUE(usedDefault);

    WCHAR wide[2];
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 0), 3);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, wide, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(Collation, FollowsTheDictionary)
{
    const WCHAR* const ordered[] = {u"",        u"_",      u"9",      u"a",    u"A",    u"b",
                                    u"co-op",   u"coat",   u"cote",   u"Cote", u"côte", u"cotes",
                                    u"strasse", u"straße", u"strata", u"Z",    u"α"};
    for (int left = 0; left < std::ssize(ordered); ++left) {
        for (int right = 0; right < std::ssize(ordered); ++right) {
            EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, SORT_STRINGSORT, ordered[left], -1,
                                     ordered[right], -1),
                      CSTR_EQUAL + (left > right) - (left < right))
                << left << " against " << right;
        }
    }
}

} // namespace
