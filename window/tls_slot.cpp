#include "window/tls_slot.h"

#include "platform/threads.h"

CeTlsSlot::CeTlsSlot() : m_dwIndex(TlsAlloc()) {}

CeTlsSlot::~CeTlsSlot()
{
    TlsFree(m_dwIndex);
}

BOOL CeTlsSlot::SetValue(void* pValue)
{
    return TlsSetValue(m_dwIndex, pValue);
}

void* CeTlsSlot::GetValue() const
{
    return TlsGetValue(m_dwIndex);
}
