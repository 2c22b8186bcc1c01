#include "platform/registry/store_decisions.h"

namespace platform {
namespace {

// The session only reads from now on, where it did not already.
Decision OnlyRead(const Situation& situation)
{
    if (situation.use == Use::OnlyReading)
        return {Step::Fail};
    return {Step::OnlyRead, Saying::CannotRead};
}

// A write that the system failed is tried once more; one that another held off has waited already.
Decision DecideWrite(const Situation& situation)
{
    if (situation.failure == Failure::Busy || !situation.triesAreLeft)
        return {Step::Fail, Saying::WriteIsLost};
    return {Step::TryAgain};
}

// A read that another held off, or that the system failed in any call, such as the play-back of a
// journal, would leave the caller with nothing, which it may write back in place of what is stored.
Decision DecideRead(const Situation& situation)
{
    if (situation.failure == Failure::Busy && situation.use != Use::OnlyReading)
        return {Step::OnlyRead, Saying::HeldByAnother};
    // A file that the system could not make held nothing to read, and may be made later.
    if (situation.failure == Failure::FailedOpen && situation.call == Call::Open &&
        !situation.fileIsThere)
        return {Step::Fail, Saying::CannotMake};
    return OnlyRead(situation);
}

// A file found damaged again in a session that replaced one is not set aside once more, so that
// nothing that reads as damage at each call can set aside a file at each call.
Decision DecideDamage(const Situation& situation)
{
    if (situation.replacedBefore)
        return OnlyRead(situation);
    if (situation.use != Use::Usual)
        return {Step::Fail};
    return {Step::Replace};
}

// What a salvage gave would fall short of the file, so the file is left as it is, to be salvaged at
// the next start, and what can be read of it serves meanwhile.
Decision DecideSalvage(const Situation& situation)
{
    if (situation.use != Use::Usual)
        return {Step::Fail};
    if (situation.failure == Failure::Busy)
        return {Step::OnlyRead, Saying::HeldByAnother};
    return {Step::OnlyRead, Saying::SalvageCutShort};
}

} // namespace

Decision Decide(const Situation& situation)
{
    if (situation.use == Use::Unused)
        return {Step::Fail};
    if (situation.salvaging)
        return DecideSalvage(situation);
    // A file that is there but cannot be read at all is not for SQLite, which would take it for a
    // place that cannot be written.
    if (situation.call == Call::Look &&
        (situation.failure == Failure::NoWriting || situation.failure == Failure::Unexpected))
        return {Step::LeaveUnused, Saying::CannotRead};
    switch (situation.failure) {
    case Failure::NotAFile:
        return {Step::LeaveUnused, Saying::NotAFile};
    case Failure::FailedRead:
        return OnlyRead(situation);
    case Failure::FailedWrite:
    case Failure::FailedOpen:
    case Failure::FullDisk:
    case Failure::NoMemory:
    case Failure::FailedLock:
    case Failure::Busy:
        return situation.intent == Intent::Read ? DecideRead(situation) : DecideWrite(situation);
    case Failure::NoWriting:
    case Failure::ReadOnlyFile:
        return {Step::Fail, Saying::CannotWrite};
    case Failure::Damage:
        return DecideDamage(situation);
    // As a tool that keeps folders alike puts a copy in its place, or anyone who may write the
    // folder puts something else there; a start would find the same.
    case Failure::Moved:
        return {Step::Reopen};
    case Failure::PastDeadline:
    case Failure::Refused:
    case Failure::Unexpected:
        return {Step::Fail};
    }
    return {Step::Fail};
}

} // namespace platform
