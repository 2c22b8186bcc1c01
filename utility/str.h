// The reference-counted strings. Copies share one buffer until one of them is written to. A failed
// allocation raises E_OUTOFMEMORY.
#pragma once

#include "platform/types.h"
#include "utility/str_data.h"

// -1 for no text.
int SafeWcsLen(const WCHAR* text);
int SafeStrLen(const char* text);

extern const WCHAR g_szStrEmpty[1];

class CStr : public StrHandle<WCHAR> {
public:
    CStr() = default;
    explicit CStr(const WCHAR* text) { Assign(text); }

    CStr& operator=(const WCHAR* text);
    CStr operator+(const WCHAR* text) const;

    void Assign(const WCHAR* text);
    // Characters beyond the old length are for the caller to set.
    void Resize(int length, bool reallocate);
    void SetAt(int index, WCHAR character);
    WORD LoadString(HINSTANCE module, UINT id);

    // Valid until the string is next changed.
    const WCHAR* GetString() const { return m_pData ? m_pData->text : g_szStrEmpty; }

private:
    friend int FormatString(CStr& destination, const WCHAR* format, ...);
};

class CStrA : public StrHandle<char> {
public:
    CStrA() = default;
    CStrA(const char* text);

    int AssignMid(const CStrA& source, int start, int count);
    CStrA& Append(const char* bytes, int count);

    int Find(const char* pattern, int start, bool forward, bool ignoreCase) const;
    bool MatchAt(const char* other, int offset, int otherOffset, int count, bool ignoreCase) const;
    int CompareNoCaseAt(const char* other, int offset, int otherOffset, int count,
                        bool ignoreCase) const;
    int CompareAt(const char* other, int offset, int otherOffset, int count) const;

    // Keeps the low seven bits of each byte.
    void ToWide(CStr& destination) const;

    const char* GetString() const { return m_pData ? m_pData->text : ""; }
};

// Formats like _vsnwprintf, to any length, and returns that length.
int FormatString(CStr& destination, const WCHAR* format, ...);
