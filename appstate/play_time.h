// Times of play, which are counted in seconds.
#pragma once

#include "utility/str.h"

constexpr DWORD kSecondsPerMinute = 60;

// Such as 2:05 or 125:07.
inline CStr MinutesAndSeconds(DWORD seconds)
{
    CStr text;
    FormatString(text, u"%u:%02u", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return text;
}
