// A pointer of which every thread has its own.
#pragma once

#include "platform/types.h"

class CeTlsSlot {
public:
    CeTlsSlot();
    ~CeTlsSlot();
    CeTlsSlot(const CeTlsSlot&) = delete;
    CeTlsSlot& operator=(const CeTlsSlot&) = delete;

    BOOL SetValue(void* pValue);
    void* GetValue() const;

private:
    DWORD m_dwIndex;
};
