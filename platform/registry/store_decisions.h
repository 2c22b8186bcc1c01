// What the store does about each failure that it meets, for a read or a write, at any moment of a
// session: decided here alone, from the failure and what stands around it, without a file.
#pragma once

#include "platform/registry/failure.h"

namespace platform {

// How the store uses its file for the rest of the session.
enum class Use {
    Usual,
    OnlyReading, // as it is, changing nothing, not even by rolling back a journal
    Unused,      // not at all
};

enum class Intent { Read, Write };

// Each operation is tried once more at most: a failure of the system need not come again, and
// a file replaced or only read from now on may serve where the first did not.
constexpr int kTriesOfAnOperation = 2;

struct Situation {
    Failure failure;
    Call call = Call::Unknown;
    Intent intent = Intent::Read;
    Use use = Use::Usual;
    bool fileIsThere = true;     // the file of the failed call
    bool replacedBefore = false; // a damaged file was set aside or left for a copy this session
    bool triesAreLeft = true;    // the operation may be tried once more
    bool salvaging = false;      // it befell the salvage of a damaged file
};

enum class Step {
    Fail,        // the operation fails, and the session goes on as it was
    TryAgain,    // as it was
    OnlyRead,    // the session only reads from now on, and a read is tried again
    Replace,     // the damaged file gives up what can be read of it, which then serves
    LeaveUnused, // the session keeps nothing
    Reopen,      // what now stands at the file's place serves, where it is a regular file
};

// What is said of it. Each is said once in a session at most.
enum class Saying {
    Nothing,
    NotAFile,        // something other than a regular file is at the place of one
    CannotMake,      // the file could not be made; nothing is kept until it can be
    CannotRead,      // the session only reads from now on
    HeldByAnother,   // the session only reads from now on, as another process holds the file
    SalvageCutShort, // the session only reads from now on, as the salvage could not end
    CannotWrite,     // the place cannot be written
    WriteIsLost,     // what was being written is lost, and the file keeps what it held
};

struct Decision {
    Step step;
    Saying saying = Saying::Nothing;

    bool operator==(const Decision&) const = default;
};

Decision Decide(const Situation& situation);

} // namespace platform
