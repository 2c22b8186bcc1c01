/*
 * Checks the free functions for plain text, HTML text and wildcards, largely as tables of calls
 * and expected results. Functions that return a new text hand over memory from the C heap; Taken
 * copies and frees it, and ExpectTexts compares the copies row by row. Other functions write into
 * a buffer of the caller, so those tests use local arrays or strings.
 */
#include "utility/html_text.h"
#include "utility/text.h"
#include "utility/wildcard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using namespace std::string_literals;

template <class Char>
std::optional<std::basic_string<Char>> Taken(Char* text)
{
    // The owner frees the text when the function returns, after the result has been copied from
    // it. A null text stays distinct from an empty one.
    const std::unique_ptr<Char, void (*)(void*)> owner(text, std::free);
    return text ? std::optional<std::basic_string<Char>>(text) : std::nullopt;
}

// Pairs of a new text and what it should be, or null.
void ExpectTexts(std::initializer_list<std::pair<WCHAR*, const WCHAR*>> cases)
{
    for (int row = 0; const auto& [made, expected] : cases) {
        EXPECT_EQ(Taken(made), expected ? std::optional<std::u16string>(expected) : std::nullopt)
            << "row " << row;
        ++row;
    }
}

TEST(Text, SearchesGiveTheFirstMatchFromTheStart)
{
    const WCHAR* text = u"König kÖnig";
    EXPECT_EQ(WcsFindNoCase(text, u"NIG"), text + 2);
    EXPECT_EQ(WcsFindNoCase(text, u""), nullptr);
    // Letters sit at K 0, k 6 and the last g 10. Starting at 1 skips the first word, and ignoring
    // case also has to match the accented letter. Some of these functions return an index, others
    // a pointer into the text.
    EXPECT_EQ(WcsFind(text, u"kön", 1, false), 6);
    EXPECT_EQ(WcsFind(text, u"kön", 0, true), -1);
    EXPECT_EQ(WcsFind(text, u"g", 99, true), -1);
    EXPECT_EQ(WcsFindChar(text, u'g', 5), 10);
    EXPECT_EQ(WcsFindNthChar(text, 2, u'n'), text + 8);
    // Occurrences are counted from 1, so the zeroth does not exist.
    EXPECT_EQ(WcsFindNthChar(text, 0, u'n'), nullptr);
    EXPECT_EQ(StrFindNoCase("a King", "kING"), 2);
    EXPECT_EQ(StrFindNoCase(nullptr, "a"), -1);
}

TEST(Text, PiecesStayWithinTheText)
{
    // A count of -1 means the whole rest, while a start of -1 gives an empty text. Null yields an
    // empty text from WcsMid but null from WcsTrim.
    ExpectTexts({
        {WcsMid(u"abc", 1, -1), u"bc"},
        {WcsMid(u"abc", 1, 1), u"b"},
        {WcsMid(u"abc", 3, 1), u""},
        {WcsMid(u"abc", -1, 2), u""},
        {WcsMid(nullptr, 0, 1), u""},
        {WcsLeft(u"abc", 5), u"abc"},
        {WcsRight(u"abc", 2), u"bc"},
        {WcsRight(u"abc", -1), u"abc"},
        {WcsRight(u"abc", 0), u""},
        {WcsTrimLeft(u" \ta b "), u"a b "},
        {WcsTrimRight(u" a b\r\n"), u" a b"},
        {WcsTrim(u"  "), u""},
        {WcsTrim(nullptr), nullptr},
    });
}

TEST(Text, AReplacementIsNeverSearchedAgain)
{
    // The search goes on behind the inserted text; otherwise replacing a by aaa would never end.
    // In the third row the start of 1 spares the first word. An empty pattern or a negative start
    // copies the text unchanged.
    ExpectTexts({
        {WcsReplace(u"aab", u"a", u"aaa", 0, true), u"aaaaaab"},
        {WcsReplace(u"aa", u"a", u"xa", 0, true), u"xaxa"},
        {WcsReplace(u"Ab ab AB", u"ab", u"", 1, false), u"Ab  "},
        {WcsReplace(u"ab", u"", u"x", 0, true), u"ab"},
        {WcsReplace(u"ab", u"a", u"x", -1, true), u"ab"},
        {WcsReplace(nullptr, u"a", u"x", 0, true), u""},
    });
}

TEST(Text, FieldsAndPathsSplitAtTheirSeparator)
{
    // Fields count from 1. An empty field gives an empty text, a field past the last gives null.
    // Field 0 acts as the first one if the separator occurs and gives null if it does not.
    ExpectTexts({
        {WcsGetField(u"a,,c", 2, u','), u""},
        {WcsGetField(u"a,,c", 3, u','), u"c"},
        {WcsGetField(u"a,,c", 4, u','), nullptr},
        {WcsGetField(u"a,,c", 0, u','), u"a"},
        {WcsGetField(u"abc", 1, u','), u"abc"},
        {WcsGetField(u"abc", 0, u','), nullptr},
        {WcsLastPathComponent(u"\\a\\b.txt"), u"b.txt"},
        {WcsParentPath(u"\\a\\b"), u"\\a\\"},
        {WcsParentPath(u"b"), u"\\"},
        {WcsParentPath(nullptr), u""},
    });
    EXPECT_EQ(Taken(StrGetField("a;b;c", 2, ';')), "b");
}

TEST(Text, IsBuiltInTheCallersBuffer)
{
    WCHAR buffer[] = u"\0???????";
    int position = 1;
    WcsAppendAtIfAny(buffer, position, u"", -1);
    // Appending an empty text writes nothing, not even a terminator, so the filler character
    // survives.
    EXPECT_EQ(buffer[1], u'?');

    WcsMidCopy(u"abc", buffer, 1, 1);
    WcsAppendAt(buffer, position, u"-cd", 2);
    WcsAppendAtIfAny(buffer, position, u"- \r\n", -1);
    // The position moves from 1 by two characters and then by four, to 7. Trimming leaves "b-c-".
    EXPECT_EQ(position, 7);
    WcsTrimRightInPlace(buffer);
    // The result is the length of the text, 4, not the number of characters replaced, 2.
    EXPECT_EQ(WcsReplaceChar(buffer, u'-', u'+'), 4);
    EXPECT_EQ(buffer, u"b+c+"s);
}

TEST(Text, TokensMayBeEmpty)
{
    const auto tokensOf = [](std::u16string text) {
        std::vector<std::u16string> tokens;
        // The text is taken by value, which gives the cursor writable characters of its own.
        TokenCursor cursor{.text = text.data(), .separator = u",;"};
        while (const WCHAR* token = NextToken(cursor))
            tokens.emplace_back(token);
        return tokens;
    };
    // Just the first character of the separator string splits, so the semicolon stays inside a
    // token. A trailing comma adds one last empty token.
    EXPECT_EQ(tokensOf(u"a,,b;c,"), (std::vector{u"a"s, u""s, u"b;c"s, u""s}));
    EXPECT_TRUE(tokensOf(u"").empty());
}

TEST(Text, AFileNameIsCheckedOrMended)
{
    std::u16string name = u"a/b\t?";
    // With true the name is only checked: 1 means it needs mending, 0 that it does not. With false
    // it is changed in place and its new length returned, at most 225 for the long name.
    EXPECT_EQ(SanitizeFileName(name.data(), true), 1);
    EXPECT_EQ(name, u"a/b\t?");
    EXPECT_EQ(SanitizeFileName(name.data(), false), 5);
    EXPECT_EQ(name, u"a_b__");
    EXPECT_EQ(SanitizeFileName(name.data(), true), 0);
    EXPECT_EQ(SanitizeFileName(std::u16string(300, u'a').data(), false), 225);
}

TEST(HtmlText, LosesItsTagsAndTheEntitiesThatItKnows)
{
    // An unclosed tag swallows the rest, and decoded angle brackets are not taken for a tag again.
    // Entities need their semicolon and exact spelling: 34 is known as a number, but 034 and 65
    // stay as they are.
    ExpectTexts({
        {HtmlToText(u"<p>a<br>\nb<open"), u"a\nb"},
        {HtmlToText(u"&lt;b&gt;&#34;x"), u"<b>\"x"},
        {HtmlToText(u"&nbsp;&Agrave;&agrave;&yuml;&#233;"), u"\u00A0Ààÿé"},
        {HtmlToText(u"&amp &AMP;&#65;&#034;&;&&amp;&"), u"&amp &AMP;&#65;&#034;&;&&&"},
        {HtmlToText(nullptr), u""},
    });
    EXPECT_EQ(DecodeHtmlEntity(u"&times;"), u'×');
}

TEST(Wildcard, MatchesWholeNames)
{
    // A star does not match a leading dot; the pattern has to spell it out. A backslash makes the
    // next character literal, and one at the end of the pattern matches nothing here.
    const std::tuple<const WCHAR*, const WCHAR*, bool> cases[] = {
        {u"a.b.txt", u"*.txt", true}, {u"a.txt2", u"*.txt", false}, {u"ab", u"ab*", true},
        {u"ab", u"a?", true},         {u"a", u"a?", false},         {u"AB", u"ab", false},
        {u".profile", u"*", false},   {u".profile", u".*", true},   {u"a*", u"a\\*", true},
        {u"ab", u"a\\*", false},      {u"ab", u"a\\", false},       {u"", u"", true},
    };
    for (int row = 0; const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(WildcardMatch(name, pattern), matches) << "row " << row;
        ++row;
    }
}

} // namespace
