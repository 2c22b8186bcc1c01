// Matches a name against a pattern in which * is any text, ? any one character, and a backslash
// makes the next character literal. Case counts.
#pragma once

#include "platform/types.h"

// A leading dot is matched only by a pattern that spells it.
bool WildcardMatch(const WCHAR* name, const WCHAR* pattern);

// What its steps give. An abort says that the name ran out, so no later position can match either.
constexpr int kWildcardMatch = 1;
constexpr int kWildcardMismatch = 0;
constexpr int kWildcardAbort = -1;

int WildcardMatchAt(const WCHAR* name, const WCHAR* pattern);
int WildcardMatchStar(const WCHAR* name, const WCHAR* patternAfterStar);
