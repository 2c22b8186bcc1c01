// Blocks of the local heap.
#include "platform/kernel/last_error.h"

#include <cstdlib>

// calloc clears the block only for LMEM_ZEROINIT; otherwise its bytes are indeterminate until
// written.
HLOCAL LocalAlloc(UINT flags, std::size_t size)
{
    const HLOCAL block = flags & LMEM_ZEROINIT ? std::calloc(1, size) : std::malloc(size);
    return block ? block : platform::Fail<HLOCAL>(ERROR_NOT_ENOUGH_MEMORY);
}

HLOCAL LocalFree(HLOCAL block)
{
    // Null is let through, as free ignores it.
    std::free(block);
    return nullptr;
}
