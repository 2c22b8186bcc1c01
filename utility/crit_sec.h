// A critical section that lives as long as its object.
#pragma once

#include "platform/threads.h"

class CCritSec {
public:
    CCritSec() { InitializeCriticalSection(&m_section); }
    virtual ~CCritSec() { DeleteCriticalSection(&m_section); }

    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};
