// The store's files are opened as regular files only. Whoever may write the data folder can put a
// FIFO, a socket or a device where a file of the store is to be, at any moment, and an open that
// waits for a FIFO's other end would hang the program; nothing but a regular file is ever written.
#pragma once

namespace platform {

// Replaces the open of SQLite's unix file system, for every connection of the process, with one
// that waits for no FIFO, refuses a FIFO or a socket, and refuses anything but a regular file or a
// folder that is opened for writing. Once, before the store's first connection; where this build
// of SQLite does not let the call be replaced, the look at each file before it is opened still
// holds.
void OpenOnlyRegularFiles();

// Opens for reading without waiting for a FIFO's other end, but a while for the holder of a lease
// on the file to let go of it, as an open that waits would.
int OpenToLookAt(const char* file);

// Whether nothing is there, or a regular file, looked at without being opened and where the user's
// links lead, as SQLite opens it.
bool IsMissingOrRegular(const char* file);

// Of the opens since the last time this was asked, the first that failed: SQLite may try another
// way after it and leave that way's error. 0 where none failed.
int TakeFirstOpenError();

} // namespace platform
