/*
 * Gives the Linux kernel's own ids for process and thread.
 */
#include "platform/threads.h"

#include <unistd.h>

DWORD GetCurrentProcessId()
{
    return getpid();
}

DWORD GetCurrentThreadId()
{
    return gettid();
}
