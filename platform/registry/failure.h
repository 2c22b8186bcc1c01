// What can befall the store's file, classified once where it arises: from SQLite's answer and what
// its file system noted of the call that the system failed, or from a call that the store makes
// itself. Nothing else looks at SQLite's codes or at errno again.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

enum class Failure {
    Damage,       // the file does not hold what the store writes
    FailedRead,   // the system failed a read of the file or its journal
    FailedWrite,  // the system failed a write, a sync, a truncation or a deletion
    FailedOpen,   // the system failed an open, or the making of the file's folder, for a while
    FullDisk,     // no room for what was written, or for another file
    NoMemory,     // SQLite or the store could not have the memory it asked for
    FailedLock,   // the system refused a lock, as where it has no locks to give
    Busy,         // another process held the file for longer than a statement waits
    NoWriting,    // the file or its folder cannot be made or written where it is
    ReadOnlyFile, // the file is there but cannot be written
    NotAFile,     // something other than a regular file is at the place of one
    Moved,        // the file in use was moved away or replaced since it was opened
    PastDeadline, // a statement ran past the time that it was given
    Refused,      // the store keeps nothing this session, or only reads
    Unexpected,   // an answer that the store's own statements never get
};

// The call that failed, as the lines name it. A look is the store's own at its file before SQLite
// opens it; a write includes a sync and a truncation.
enum class Call { Unknown, Open, Look, Lock, Read, Write, Delete };

struct FailedCall {
    Call call = Call::Unknown;
    std::string file; // empty where it is not known
    int error = 0;    // the system's; 0 for a file refused as not a regular one
};

class StoreError : public std::runtime_error {
public:
    StoreError(Failure failure, FailedCall failed, const std::string& cause);

    Failure Kind() const { return m_failure; }
    const FailedCall& Failed() const { return m_failed; }
    // The system failed a call, which need not fail again, as opposed to what the file or its place
    // is: a failed read, write or open, a full disk, a lack of memory or of locks.
    bool IsSystemFailure() const;

private:
    Failure m_failure;
    FailedCall m_failed;
};

// SQLite's answer to a statement or an open, with what the connection's file system noted of the
// call that the system failed during it. Not to be given SQLITE_OK, SQLITE_ROW or SQLITE_DONE.
StoreError Classify(int code, const std::optional<FailedCall>& noted);

// A call that the store or its file system made itself, with the error that the system gave.
StoreError Classify(FailedCall failed);

// An error of the system that need not come again, as opposed to one of the place: a failing or
// full disk, a lack of descriptors or memory, a lease that another holds.
bool IsPassingFailure(int error);

// Of an open that another's lease on the file held off.
bool MeansALeaseIsHeld(const FailedCall& failed);

// The store's own: it keeps nothing this session, or only reads.
StoreError Refusal();
StoreError LackOfMemory();
// Of a salvage that memory or its time cut short.
StoreError CutShortBy(Failure failure);

} // namespace platform
