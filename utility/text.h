// Helpers over terminated texts. A non-const pointer that one returns is a new text from malloc,
// which the caller frees, or null when memory ran out. A count of -1 means "to the end".
#pragma once

#include "platform/types.h"

// The searches give null or -1 when they find nothing.
const WCHAR* WcsFindNoCase(const WCHAR* text, const WCHAR* pattern);
int StrFindNoCase(const char* text, const char* pattern);
int WcsFind(const WCHAR* text, const WCHAR* pattern, int start, bool caseSensitive);
int WcsFindChar(const WCHAR* text, WCHAR character, int start);

WCHAR* WcsMid(const WCHAR* text, int start, int count);
void WcsMidCopy(const WCHAR* text, WCHAR* destination, int start, int count);
WCHAR* WcsLeft(const WCHAR* text, int count);
WCHAR* WcsRight(const WCHAR* text, int count);

// Works in place, and returns the length.
int WcsReplaceChar(WCHAR* text, WCHAR from, WCHAR to);
// Replaces every match from `start` on. What it puts in is not searched again.
WCHAR* WcsReplace(const WCHAR* text, const WCHAR* pattern, const WCHAR* replacement, int start,
                  bool caseSensitive);

// Null for null.
WCHAR* WcsTrimLeft(const WCHAR* text);
WCHAR* WcsTrimRight(const WCHAR* text);
WCHAR* WcsTrim(const WCHAR* text);
void WcsTrimRightInPlace(WCHAR* text);

// Occurrences and fields count from 1. One that does not exist gives null.
const WCHAR* WcsFindNthChar(const WCHAR* text, int number, WCHAR character);
const char* StrFindNthChar(const char* text, int number, char character);
int WcsCountFields(const WCHAR* text, WCHAR separator);
WCHAR* WcsGetField(const WCHAR* text, int number, WCHAR separator);
char* StrGetField(const char* text, int number, char separator);

constexpr WCHAR kPathSeparator = u'\\';

WCHAR* WcsLastPathComponent(const WCHAR* path);
// With its closing backslash; a lone backslash when the path has none.
WCHAR* WcsParentPath(const WCHAR* path);

// These terminate the caller's buffer, which must have the room. WcsCopyN returns that buffer.
WCHAR* WcsCopyN(WCHAR* destination, const WCHAR* source, int count);
void WcsAppendAt(WCHAR* destination, int& position, const WCHAR* source, int count);
// Writes nothing when both texts are empty.
void WcsAppendAtIfAny(WCHAR* destination, int& position, const WCHAR* source, int count);

struct TokenCursor {
    WCHAR* next = nullptr;
    WCHAR* text = nullptr;            // set before the first call, which takes it
    const WCHAR* separator = nullptr; // only its first character counts
};

// Terminates the token within the text and returns it there. Tokens may be empty.
WCHAR* NextToken(TokenCursor& cursor);

// Replaces what a file name may not hold by underscores, and returns the length, but at most 225.
// With `checkOnly` it changes nothing and returns 1 if there is such a character, else 0.
int SanitizeFileName(WCHAR* name, bool checkOnly);
