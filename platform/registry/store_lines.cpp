/*
 * Words each failure as one line for the user and hands it to ReportLine. All but the lines of
 * Replaced and CopyServes pass through Once, whose flag silences later lines of the same kind.
 * Several methods end in NothingIsKept and so share its flag: the first cause told hides the
 * others. FailedCallOn puts the system call held in a StoreError into words, around which the
 * reading and writing lines are built.
 */
#include "platform/registry/store_lines.h"

#include "platform/kernel/report.h"
#include "platform/registry/fresh_file.h"

#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Counted(std::size_t values)
{
    // Only 1 takes the singular, so a salvage that kept nothing reads "0 values".
    return std::to_string(values) + (values == 1 ? " value" : " values");
}

// The call that the system failed, on the file or its journal, as "cannot" or "failed" takes it.
// Where the system's failure is not known, it is taken to be a write of the file.
std::string FailedCallOn(const StoreError& error, const fs::path& file, bool asGerund = false)
{
    const FailedCall& failed = error.Failed();
    // Without a file name there is no place to tell, so the caller's file stands in and the call
    // counts as a write: for /a/b that gives "write to /a/b".
    const bool known = error.IsSystemFailure() && !failed.file.empty();
    const std::string place = known ? failed.file : file.string();
    switch (known ? failed.call : Call::Write) {
    case Call::Open:
    case Call::Look:
        return (asGerund ? "opening " : "open ") + place;
    case Call::Delete:
        return (asGerund ? "deleting " : "delete ") + place;
    case Call::Read:
        return (asGerund ? "reading " : "read ") + place;
    case Call::Lock:
        return (asGerund ? "locking " : "lock ") + place;
    case Call::Unknown:
    // An unknown call on a named file is worded as a write to that file, not to the caller's.
    case Call::Write:
        break;
    }
    return (asGerund ? "writing to " : "write to ") + place;
}

} // namespace

void StoreLines::NothingIsKept(const std::string& because)
{
    // The reason opens the line, so it must be a clause that ", so" can follow.
    Once(m_saidNothingIsKept,
         because + ", so no settings, games, best times or statistics will be kept this time");
}

void StoreLines::NotAFile(const StoreError& error)
{
    NothingIsKept(error.Failed().file + " is not a regular file");
}

void StoreLines::CannotMake(const StoreError& error)
{
    // Shares its flag with WriteIsLost: once either has spoken, the other stays silent for the
    // session.
    Once(m_saidAWriteIsLost, "cannot make " + error.Failed().file + " (" + error.what() +
                                 "); nothing is kept until it can be made");
}

void StoreLines::CannotRead(const StoreError& error, const fs::path& file, const fs::path& realFile,
                            bool nameTheCall)
{
    std::string cause = error.what();
    // A failure on the real file itself needs no call named, as the line names the file already.
    // One on its journal puts "reading", the journal's path and "failed:" before the cause.
    if (const FailedCall& failed = error.Failed();
        error.IsSystemFailure() && !failed.file.empty() &&
        (nameTheCall || fs::path(failed.file) != realFile))
        cause = FailedCallOn(error, file, true) + " failed: " + cause;
    NothingIsKept("cannot read " + file.string() + " (" + cause + ")");
}

// Where the system gave the cause, and the folder is not the one that holds the store's place,
// such as where the user's links lead.
void StoreLines::CannotWrite(const StoreError& error, const fs::path& file,
                             const fs::path& realFile)
{
    // A failed opening can point to a place other than the file, which the general line at the end
    // would not tell. A journal that is there, one that is not and a different folder each get
    // their own line.
    if (const FailedCall& failed = error.Failed();
        failed.call == Call::Open && !failed.file.empty()) {
        const fs::path place(failed.file);
        const std::string cause = " (" + std::string(error.what()) + ")";
        std::error_code ignored;
        // The journal stands beside the file that the links lead to, so the comparison takes
        // realFile, while the lines name the file as the caller gave it.
        if (place == JournalOf(realFile)) {
            // The link itself is looked at, so that a dangling one at the journal's place counts
            // as there. The error code keeps a failed look-up from throwing while another failure
            // is being told.
            if (fs::exists(fs::symlink_status(place, ignored)))
                return NothingIsKept("cannot open " + place.string() + cause);
            return NothingIsKept("cannot make the journal of " + file.string() + " in " +
                                 place.parent_path().string() + cause);
        }
        if (place.parent_path() != file.parent_path())
            return NothingIsKept("cannot write in " + place.parent_path().string() + cause);
    }
    // A read-only file is named itself, and for other failures its folder: with a home of /a/b,
    // "cannot write to /a/b" against "cannot write in /a".
    NothingIsKept("cannot write " + (error.Kind() == Failure::ReadOnlyFile
                                         ? "to " + m_home.string()
                                         : "in " + m_home.parent_path().string()));
}

void StoreLines::CannotWriteFresh(const StoreError& error, const fs::path& fresh)
{
    // A lack of memory, like other failures that are not the system's, gives no line here and
    // leaves the flag unused.
    if (error.Kind() == Failure::NoWriting)
        NothingIsKept("cannot write in " + fresh.parent_path().string());
    else if (error.IsSystemFailure() && error.Kind() != Failure::NoMemory)
        NothingIsKept("cannot write to " + fresh.string() + " (" + error.what() + ")");
}

void StoreLines::HeldByAnother(const StoreError& error, const fs::path& file)
{
    NothingIsKept("another process holds " + file.string() + " (" + error.what() + ")");
}

void StoreLines::TookThePlaceOf(const fs::path& file)
{
    Once(m_saidAFileTookThePlace, "another file took the place of " + file.string() +
                                      " while the program ran, and what is stored from now on "
                                      "goes to it");
}

void StoreLines::WriteIsLost(const StoreError& error, const fs::path& file)
{
    Once(m_saidAWriteIsLost, "cannot " + FailedCallOn(error, file) + " (" + error.what() +
                                 "); what was being stored is lost, and the file keeps what it "
                                 "held before");
}

void StoreLines::WriteSucceededWhenTriedAgain(const StoreError& first, const fs::path& file)
{
    Once(m_saidAWriteWasTriedAgain, FailedCallOn(first, file, true) + " failed (" + first.what() +
                                        ") and succeeded when tried again");
}

void StoreLines::Replaced(std::size_t kept, const fs::path& aside)
{
    ReportLine("the stored settings and games were damaged; a fresh file keeps the " +
               Counted(kept) + " that could still be read, and the damaged one was moved to " +
               aside.string());
}

void StoreLines::CopyServes(std::size_t kept, std::optional<Failure> cutShort)
{
    // Any cause but PastDeadline is told as a lack of memory, so a further kind passed here would
    // need words of its own.
    const char* why = !cutShort ? ""
                      : *cutShort == Failure::PastDeadline
                          ? ", and reading them took too long"
                          : ", and memory ran out while they were read";
    ReportLine("the stored settings and games in " + m_home.string() + " are damaged" + why +
               "; what could still be read of them, " + Counted(kept) +
               ", serves until the program ends");
}

void StoreLines::Once(bool& said, const std::string& line)
{
    // The exchange sets the flag and gives its old value: false at the first call, which reports,
    // and true from then on.
    if (!std::exchange(said, true))
        ReportLine(line);
}

} // namespace platform
