#include "utility/wildcard.h"

namespace {

bool IsLoneStar(const WCHAR* pattern)
{
    return pattern[0] == u'*' && !pattern[1];
}

} // namespace

bool WildcardMatch(const WCHAR* name, const WCHAR* pattern)
{
    if (*name == u'.' && (*pattern == u'*' || *pattern == u'?'))
        return false;
    return WildcardMatchAt(name, pattern) == kWildcardMatch;
}

int WildcardMatchAt(const WCHAR* name, const WCHAR* pattern)
{
    for (; *pattern; ++name, ++pattern) {
        if (IsLoneStar(pattern))
            return kWildcardMatch;
        if (!*name)
            return kWildcardAbort;
        if (*pattern == u'*')
            return WildcardMatchStar(name, pattern + 1);
        if (*pattern == u'?')
            continue;
        if (*pattern == u'\\')
            ++pattern;
        if (*pattern != *name)
            return kWildcardMismatch;
    }
    return *name ? kWildcardMismatch : kWildcardMatch;
}

int WildcardMatchStar(const WCHAR* name, const WCHAR* patternAfterStar)
{
    for (; *name; ++name) {
        if (const int result = WildcardMatchAt(name, patternAfterStar); result != kWildcardMismatch)
            return result;
    }
    return kWildcardAbort;
}
