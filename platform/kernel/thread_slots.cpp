// Thread-local slots. Their state is constant-initialised and never destroyed, which lets static
// objects use them in any order.
#include "platform/kernel/last_error.h"
#include "platform/threads.h"

#include <atomic>

using namespace platform;

namespace {

constexpr DWORD kSlotCount = 64;

// Allocating and freeing each add one, so a slot is in use while its generation is odd, and what a
// thread stored for an earlier owner is told apart.
constinit std::atomic<unsigned> g_generations[kSlotCount];

struct SlotValue {
    unsigned generation;
    void* value;
};

constinit thread_local SlotValue t_values[kSlotCount];

bool InUse(DWORD index)
{
    return index < kSlotCount && g_generations[index] % 2 == 1;
}

} // namespace

DWORD TlsAlloc()
{
    for (DWORD index = 0; index < kSlotCount; ++index) {
        if (g_generations[index].fetch_or(1) % 2 == 0)
            return index;
    }
    return Fail(ERROR_NOT_ENOUGH_MEMORY, TLS_OUT_OF_INDEXES);
}

BOOL TlsFree(DWORD index)
{
    if (!InUse(index))
        return Fail(ERROR_INVALID_PARAMETER);
    ++g_generations[index];
    return TRUE;
}

void* TlsGetValue(DWORD index)
{
    if (!InUse(index))
        return Fail<void*>(ERROR_INVALID_PARAMETER);
    return t_values[index].generation == g_generations[index] ? t_values[index].value : nullptr;
}

BOOL TlsSetValue(DWORD index, void* value)
{
    if (!InUse(index))
        return Fail(ERROR_INVALID_PARAMETER);
    t_values[index] = {g_generations[index], value};
    return TRUE;
}
