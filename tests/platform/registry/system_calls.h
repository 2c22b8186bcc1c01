// The calls that SQLite's unix file system makes of the system, which a test may replace for a
// while, as a failing disk would answer them.
#pragma once

#include <sqlite3.h>

namespace system_calls {

inline sqlite3_vfs* Unix()
{
    sqlite3_initialize();
    return sqlite3_vfs_find("unix");
}

// Keeps the call that it replaces in `original`. Gives whether this build of SQLite makes the call.
template <class Call>
bool Replace(const char* name, Call& original, Call replacement)
{
    sqlite3_vfs* unix = Unix();
    original = reinterpret_cast<Call>(unix->xGetSystemCall(unix, name));
    return original &&
           unix->xSetSystemCall(unix, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement)) ==
               SQLITE_OK;
}

template <class Call>
void Restore(const char* name, Call original)
{
    sqlite3_vfs* unix = Unix();
    if (original)
        unix->xSetSystemCall(unix, name, reinterpret_cast<sqlite3_syscall_ptr>(original));
}

} // namespace system_calls
