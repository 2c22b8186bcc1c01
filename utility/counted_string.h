// Counted buffers, which are wide texts with their length stored before them, and the string that
// owns one. Nothing here raises: a failed allocation gives null or false.
#pragma once

#include "platform/types.h"

// Without a text the characters are for the caller to set.
WCHAR* AllocCountedStrLen(const WCHAR* text, int count);
WCHAR* AllocCountedStr(const WCHAR* text);

// The text may be part of the holder's own buffer. A failure leaves that buffer as it is.
bool SetCountedStrLen(WCHAR** holder, const WCHAR* text, int count);
bool SetCountedStr(WCHAR** holder, const WCHAR* text);
bool AppendCountedStrLen(WCHAR** holder, const WCHAR* text, int count);
bool AppendCountedStr(WCHAR** holder, const WCHAR* text);

int CountedStrLen(const WCHAR* buffer);
void FreeCountedStr(WCHAR* buffer);

class CCountedString {
public:
    CCountedString() : CCountedString(nullptr) {}
    // Ends at the other's first zero character; assignment and Duplicate keep the whole count.
    CCountedString(const CCountedString& other) : CCountedString(other.m_buffer) {}
    CCountedString(const WCHAR* text) : m_buffer(AllocCountedStr(text)) {}
    ~CCountedString() { FreeCountedStr(m_buffer); }

    CCountedString& operator=(const CCountedString& other);
    CCountedString& operator=(const WCHAR* text);
    CCountedString& operator+=(const CCountedString& other) { return Append(other); }
    CCountedString& operator+=(const WCHAR* text) { return Append(text); }
    CCountedString& Append(const CCountedString& other);
    CCountedString& Append(const WCHAR* text);
    WCHAR* Empty();

    operator const WCHAR*() const { return m_buffer; }
    WCHAR* GetBuffer() { return m_buffer; }
    int GetLength() const { return CountedStrLen(m_buffer); }

    // For FreeCountedStr.
    WCHAR* Copy() const { return AllocCountedStrLen(m_buffer, GetLength()); }
    CCountedString Duplicate() const { return {m_buffer, GetLength()}; }

    // In the order of the user's locale. A comparison that fails counts as "less".
    bool operator<(const CCountedString& other) const { return Compare(other) < 0; }
    bool operator<=(const CCountedString& other) const { return Compare(other) <= 0; }
    bool operator>(const CCountedString& other) const { return Compare(other) > 0; }
    bool operator>=(const CCountedString& other) const { return Compare(other) >= 0; }
    bool operator==(const CCountedString& other) const { return Compare(other) == 0; }
    bool operator==(const WCHAR* text) const { return Compare(text, -1) == 0; }
    bool operator!=(const CCountedString& other) const { return Compare(other) != 0; }

private:
    CCountedString(const WCHAR* text, int count) : m_buffer(AllocCountedStrLen(text, count)) {}

    void Adopt(WCHAR* buffer);
    int Compare(const CCountedString& other) const;
    int Compare(const WCHAR* text, int length) const;

    WCHAR* m_buffer;
};

extern const CCountedString g_strEmptyCounted;
