/*
 * Tests the counted strings and the BSTR helpers at their edges: null, zero length, zeros inside
 * the text, and a source that lies in the very buffer being replaced.
 */
#include "utility/bstr_helpers.h"
#include "utility/counted_string.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Takes the text by its length, so zeros inside it survive, and checks the terminator behind it.
std::u16string TextOf(const CCountedString& string)
{
    const WCHAR* text = string;
    EXPECT_EQ(text[string.GetLength()], 0);
    return {text, text + string.GetLength()};
}

TEST(CountedBuffer, RefusesToAppendNothingOrToNothing)
{
    WCHAR* buffer = nullptr;
    EXPECT_FALSE(AppendCountedStr(&buffer, u"a"));
    // Setting null succeeds and leaves a buffer that can be appended to, unlike the null pointer
    // before.
    EXPECT_TRUE(SetCountedStr(&buffer, nullptr));
    EXPECT_FALSE(AppendCountedStrLen(&buffer, u"a", 0));
    EXPECT_TRUE(AppendCountedStrLen(&buffer, u"abc", 2));
    EXPECT_FALSE(SetCountedStrLen(&buffer, u"x", -1));
    // The refused negative length has left the text alone.
    EXPECT_EQ(buffer, u"ab"s);
    EXPECT_EQ(CountedStrLen(buffer), 2);
    FreeCountedStr(buffer);
}

TEST(CountedString, TakesItsOwnText)
{
    CCountedString text(u"abcdefgh");
    const CCountedString& same = text;
    text = same;
    text += same;
    EXPECT_EQ(TextOf(text), u"abcdefghabcdefgh");
    // The source lies inside the target: offset 13 of 16 gives "fgh", and appending from offset 1
    // adds "gh".
    text = text.GetBuffer() + 13;
    text += text.GetBuffer() + 1;
    EXPECT_EQ(TextOf(text), u"fghgh");
}

TEST(CountedString, OnlyCopyConstructionEndsAtAZero)
{
    CCountedString text(u"a-b");
    // The length stays 3, so only code that looks for a terminator stops here.
    text.GetBuffer()[1] = 0;
    CCountedString assigned;
    assigned = text;

    EXPECT_EQ(TextOf(CCountedString(text)), u"a");
    EXPECT_EQ(TextOf(assigned), u"a\0b"s);
    EXPECT_EQ(TextOf(text.Duplicate()), u"a\0b"s);
    EXPECT_TRUE(text == assigned && text != u"a");
}

TEST(CountedString, ComparesAsADictionaryDoes)
{
    const CCountedString apple(u"apple");
    const CCountedString banana(u"Banana");
    // By code units 'B' would sort before 'a'; the order here ignores case.
    EXPECT_TRUE(apple < banana && apple <= banana && apple != banana);
    EXPECT_FALSE(apple > banana || apple >= banana);
    EXPECT_TRUE(apple <= apple && apple >= apple && apple == u"apple");
}

TEST(Bstr, IsReplacedByAnyTextButNull)
{
    BSTR string = nullptr;
    EXPECT_TRUE(ReAllocBstr(&string, u"spades"));
    // Again a source within the old string, which must be copied before that is freed.
    EXPECT_TRUE(ReAllocBstr(&string, string + 3));
    EXPECT_FALSE(ReAllocBstr(&string, nullptr));
    EXPECT_EQ(string, u"des"s);
    EXPECT_EQ(BstrLen(string), 3);
    FreeBstr(string);
}

TEST(Bstr, AnEmptyOneExistsAndIsLeftUnfreed)
{
    const BSTR empty = AllocBstr(nullptr);
    ASSERT_NE(empty, nullptr);
    FreeBstr(empty);
    // Readable after FreeBstr, which passes over empty strings; SysFreeString then releases it.
    EXPECT_EQ(BstrLen(empty), 0);
    SysFreeString(empty);
}

} // namespace
