/*
 * Turns an SQLite code or an errno into one StoreError that holds a kind, the failed call and a
 * cause to print. Both forms of Classify go from case to case and the first match decides, so the
 * order of the tests is part of the result. What was noted of a failed call is weighed before
 * SQLite's code, and an extended code that is singled out comes before the primary code that it
 * contains.
 */
#include "platform/registry/failure.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

bool IsFullDisk(int error)
{
    // A used-up quota counts as a full disk, though others may still have room on it.
    return error == ENOSPC || error == EDQUOT;
}

std::string CauseOf(int code, const std::optional<FailedCall>& noted)
{
    // An error of 0 is passed over, as strerror would call it a success; with nothing noted,
    // SQLITE_BUSY reads as "database is locked".
    return noted && noted->error ? std::strerror(noted->error) : sqlite3_errstr(code);
}

// Our statements are fixed, so SQLITE_ERROR says that the tables are not the ones we made.
bool MeansDamage(int primary)
{
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

} // namespace

StoreError::StoreError(Failure failure, FailedCall failed, const std::string& cause)
    : std::runtime_error(cause), m_failure(failure), m_failed(std::move(failed))
{
}

bool StoreError::IsSystemFailure() const
{
    // Without a default, a compiler that checks switches over enums can point out a new kind that
    // is not sorted here.
    switch (m_failure) {
    case Failure::FailedRead:
    case Failure::FailedWrite:
    case Failure::FailedOpen:
    case Failure::FullDisk:
    case Failure::NoMemory:
    case Failure::FailedLock:
        return true;
    case Failure::Damage:
    case Failure::Busy:
    case Failure::NoWriting:
    case Failure::ReadOnlyFile:
    case Failure::NotAFile:
    case Failure::Moved:
    case Failure::PastDeadline:
    case Failure::Refused:
    case Failure::Unexpected:
        return false;
    }
    return false;
}

// What the file system noted is surer than SQLite's code, which takes a failed read for damage and
// a failed open for a place that cannot be written.
StoreError Classify(int code, const std::optional<FailedCall>& noted)
{
    const FailedCall failed = noted.value_or(FailedCall{});
    const std::string cause = CauseOf(code, noted);
    if (noted && noted->call == Call::Read)
        return {Failure::FailedRead, failed, cause};
    if (noted && noted->error == 0)
        return {Failure::NotAFile, failed, "not a regular file"};
    // Stands before the I/O tests, since a lock refused with ENOLCK arrives as SQLITE_IOERR_LOCK
    // and would pass for a failed write.
    if (noted && noted->call == Call::Lock)
        return {Failure::FailedLock, failed, cause};
    // An open that does not wait gives this while another holds a lease on the file.
    if (noted && MeansALeaseIsHeld(*noted))
        return {Failure::Busy, failed, "through a lease that it does not let go of"};
    // Comes after the lease, as EWOULDBLOCK is EAGAIN on Linux and would match here too.
    if (noted && noted->call == Call::Open && IsPassingFailure(noted->error))
        return {Failure::FailedOpen, failed, cause};
    // Compared whole: SQLITE_IOERR_NOMEM is 3082, whose low byte is 10, SQLITE_IOERR, and would
    // become FailedWrite below.
    if (code == SQLITE_NOMEM || code == SQLITE_IOERR_NOMEM)
        return {Failure::NoMemory, failed, cause};
    const int primary = code & 0xFF;
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && IsFullDisk(failed.error)))
        return {Failure::FullDisk, failed, cause};
    if (primary == SQLITE_IOERR)
        return {Failure::FailedWrite, failed, cause};
    if (primary == SQLITE_BUSY)
        return {Failure::Busy, failed, cause};
    // Also compared whole and before its primary code: SQLITE_READONLY_DBMOVED is 1032, and 1032 &
    // 0xFF is 8, SQLITE_READONLY.
    if (code == SQLITE_READONLY_DBMOVED)
        return {Failure::Moved, failed, cause};
    if (primary == SQLITE_READONLY)
        return {Failure::ReadOnlyFile, failed, cause};
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
        return {Failure::NoWriting, failed, cause};
    if (MeansDamage(primary))
        return {Failure::Damage, failed, cause};
    if (primary == SQLITE_INTERRUPT)
        return {Failure::PastDeadline, failed, cause};
    return {Failure::Unexpected, failed, cause};
}

StoreError Classify(FailedCall failed)
{
    const std::string cause = std::strerror(failed.error);
    switch (failed.call) {
    case Call::Read:
        return {Failure::FailedRead, std::move(failed), cause};
    case Call::Lock:
        return {Failure::FailedLock, std::move(failed), cause};
    case Call::Write:
    case Call::Delete:
        // The braces evaluate from left to right, so the error is read before failed is moved
        // from.
        return {IsFullDisk(failed.error) ? Failure::FullDisk : Failure::FailedWrite,
                std::move(failed), cause};
    case Call::Unknown:
    case Call::Open:
    case Call::Look:
        break;
    }
    // An open that fails with ENOSPC is FailedOpen here, not FullDisk, which this form keeps for
    // writes and deletions.
    if (IsPassingFailure(failed.error))
        return {Failure::FailedOpen, std::move(failed), cause};
    if (failed.error == EACCES || failed.error == EPERM || failed.error == EROFS)
        return {Failure::NoWriting, std::move(failed), cause};
    if (failed.error == 0)
        return {Failure::NotAFile, std::move(failed), "not a regular file"};
    return {Failure::Unexpected, std::move(failed), cause};
}

bool IsPassingFailure(int error)
{
    switch (error) {
    case EIO:
    case ENOSPC:
    case EDQUOT:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case EAGAIN:
    case EINTR:
        return true;
    default:
        return false;
    }
}

bool MeansALeaseIsHeld(const FailedCall& failed)
{
    return failed.call == Call::Open && failed.error == EWOULDBLOCK;
}

StoreError LackOfMemory()
{
    return Classify(SQLITE_NOMEM, {});
}

StoreError CutShortBy(Failure failure)
{
    // A kind other than PastDeadline comes out as NoMemory, whatever was passed.
    if (failure == Failure::PastDeadline)
        return {failure, {}, "reading it took longer than a start may wait"};
    return LackOfMemory();
}

StoreError Refusal()
{
    return {Failure::Refused, {}, "the store keeps nothing this session"};
}

} // namespace platform
