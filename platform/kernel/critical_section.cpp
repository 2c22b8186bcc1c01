// Critical sections, which their owner may enter again.
#include "platform/threads.h"

void InitializeCriticalSection(CRITICAL_SECTION* section)
{
    section->mutex.emplace();
}

void DeleteCriticalSection(CRITICAL_SECTION* section)
{
    section->mutex.reset();
}

void EnterCriticalSection(CRITICAL_SECTION* section)
{
    section->mutex->lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* section)
{
    section->mutex->unlock();
}
