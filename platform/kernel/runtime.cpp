/*
 * Supplies runtime calls for text of 16-bit units, which the host's wider wchar_t functions cannot
 * read, along with the clock and random numbers. The text calls need only their arguments, while
 * time, rand and srand go through the current host and generator.
 */
#include "platform/runtime.h"

#include "platform/kernel/environment.h"
#include "platform/kernel/random_numbers.h"
#include "platform/kernel/text.h"

#include <strings.h>

#include <algorithm>

using namespace platform;

namespace {

constexpr std::u16string_view kWhiteSpace =
    u" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
    u"\u200A\u2028\u2029\u202F\u205F\u3000";

} // namespace

std::size_t wcslen(const WCHAR* text)
{
    return std::char_traits<WCHAR>::length(text);
}

WCHAR* wcsncpy(WCHAR* destination, const WCHAR* source, std::size_t count)
{
    // The source pointer stays on its null, so the rest is padded: "ab" with a count of 4 gives a,
    // b and two nulls. With a count of 2 no null is written.
    std::generate_n(destination, count, [&] { return *source ? *source++ : u'\0'; });
    return destination;
}

const WCHAR* wcschr(const WCHAR* text, WCHAR character)
{
    // The added 1 takes in the terminator, so a search for null finds the end of the text.
    return std::char_traits<WCHAR>::find(text, wcslen(text) + 1, character);
}

bool iswspace(WCHAR character)
{
    return kWhiteSpace.find(character) != kWhiteSpace.npos;
}

WCHAR towupper(WCHAR character)
{
    return ToUpper(character);
}

int _wcsicmp(const WCHAR* left, const WCHAR* right)
{
    return ToUpper(left).compare(ToUpper(right));
}

int _strnicmp(const char* left, const char* right, std::size_t count)
{
    return strncasecmp(left, right, count);
}

std::time_t platform::time()
{
    return CurrentHost().WallClock().time_since_epoch().count();
}

int platform::rand()
{
    return RandomNumbers::Current().Next();
}

void platform::srand(unsigned seed)
{
    RandomNumbers::Current().Seed(seed);
}
