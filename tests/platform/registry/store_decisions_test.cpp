// What the store does about each failure, and how SQLite's answers and the system's errors are
// classified, as tables of cases without files.
#include "platform/registry/failure.h"
#include "platform/registry/store_decisions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

namespace {

using platform::Call;
using platform::Decision;
using platform::Failure;
using platform::Intent;
using platform::Saying;
using platform::Situation;
using platform::Step;
using platform::Use;

struct DecisionCase {
    // Ends up as the last part of the test's name, so GoogleTest needs it to be unique in the
    // table and made of letters, digits and underscores.
    const char* name;
    Situation situation;
    // A row that gives only the step, such as {Step::Fail}, leaves the saying at its default, and
    // the test compares that default as well.
    Decision expected;
};

// Sets the failure and the intent only. The other fields keep the defaults of Situation, so
// changing those defaults changes what the rows below test.
constexpr Situation Reading(Failure failure)
{
    return {.failure = failure, .intent = Intent::Read};
}

constexpr Situation Writing(Failure failure)
{
    return {.failure = failure, .intent = Intent::Write};
}

// Takes the situation by value and hands the copy to the change, so a row can start from Reading
// or Writing and name just the fields in which it differs.
template <class Change>
constexpr Situation With(Situation situation, Change change)
{
    change(situation);
    return situation;
}

// Several rows differ from a neighbour in one field, which pins the effect of that field. Damage
// on a read gives Replace, but OnlyRead once replacedBefore is set, and Fail when the use is
// OnlyReading. FailedWrite on a write gives TryAgain, and Fail with WriteIsLost when triesAreLeft
// is false.
const DecisionCase kDecisionCases[] = {
    {"a_read_that_the_system_failed_turns_the_session_to_reading",
     Reading(Failure::FailedRead),
     {Step::OnlyRead, Saying::CannotRead}},
    {"a_write_that_hits_a_failed_read_turns_it_to_reading_too",
     Writing(Failure::FailedRead),
     {Step::OnlyRead, Saying::CannotRead}},
    {"a_second_failed_read_says_nothing_more",
     With(Reading(Failure::FailedRead), [](Situation& s) { s.use = Use::OnlyReading; }),
     {Step::Fail}},
    {"a_read_held_off_by_another_reads_only",
     Reading(Failure::Busy),
     {Step::OnlyRead, Saying::HeldByAnother}},
    {"a_read_short_of_memory_reads_only",
     Reading(Failure::NoMemory),
     {Step::OnlyRead, Saying::CannotRead}},
    {"a_read_whose_journal_failed_to_write_reads_only",
     Reading(Failure::FailedWrite),
     {Step::OnlyRead, Saying::CannotRead}},
    {"a_read_refused_its_locks_reads_only",
     Reading(Failure::FailedLock),
     {Step::OnlyRead, Saying::CannotRead}},
    {"a_file_that_could_not_be_made_held_nothing_to_read",
     With(Reading(Failure::FailedOpen),
          [](Situation& s) {
              // This flag is what parts the row from the next one. Both are reads with a failed
              // open, but without a file the step is Fail with CannotMake, and with the flag at
              // its default it is OnlyRead with CannotRead.
              s.call = Call::Open;
              s.fileIsThere = false;
          }),
     {Step::Fail, Saying::CannotMake}},
    {"a_file_that_is_there_and_could_not_be_opened_reads_only",
     With(Reading(Failure::FailedOpen), [](Situation& s) { s.call = Call::Open; }),
     {Step::OnlyRead, Saying::CannotRead}},
    {"a_write_that_the_system_failed_is_tried_again",
     Writing(Failure::FailedWrite),
     {Step::TryAgain}},
    {"a_write_on_a_full_disk_is_tried_again", Writing(Failure::FullDisk), {Step::TryAgain}},
    {"a_write_whose_journal_could_not_be_opened_is_tried_again",
     With(Writing(Failure::FailedOpen),
          [](Situation& s) {
              // The call and the absent file are those of the read above, yet a write is tried
              // again instead of failing at once with CannotMake, so the intent has to count here.
              s.call = Call::Open;
              s.fileIsThere = false;
          }),
     {Step::TryAgain}},
    {"a_write_that_fails_again_is_lost",
     With(Writing(Failure::FailedWrite), [](Situation& s) { s.triesAreLeft = false; }),
     {Step::Fail, Saying::WriteIsLost}},
    {"a_write_held_off_by_another_has_waited_already_and_is_lost",
     Writing(Failure::Busy),
     {Step::Fail, Saying::WriteIsLost}},
    {"a_place_that_cannot_be_written_is_said",
     Writing(Failure::NoWriting),
     {Step::Fail, Saying::CannotWrite}},
    {"a_file_that_cannot_be_written_is_said",
     Reading(Failure::ReadOnlyFile),
     {Step::Fail, Saying::CannotWrite}},
    {"what_is_not_a_regular_file_leaves_the_store_unused",
     Writing(Failure::NotAFile),
     {Step::LeaveUnused, Saying::NotAFile}},
    {"a_file_that_cannot_be_read_at_all_leaves_the_store_unused",
     With(Reading(Failure::NoWriting), [](Situation& s) { s.call = Call::Look; }),
     {Step::LeaveUnused, Saying::CannotRead}},
    {"a_damaged_file_is_replaced", Reading(Failure::Damage), {Step::Replace}},
    {"a_file_damaged_again_after_a_replacement_reads_only",
     With(Reading(Failure::Damage), [](Situation& s) { s.replacedBefore = true; }),
     {Step::OnlyRead, Saying::CannotRead}},
    {"a_damaged_file_that_is_only_read_is_not_replaced",
     With(Reading(Failure::Damage), [](Situation& s) { s.use = Use::OnlyReading; }),
     {Step::Fail}},
    {"an_unused_store_decides_nothing",
     With(Writing(Failure::FailedWrite), [](Situation& s) { s.use = Use::Unused; }),
     {Step::Fail}},
    {"a_statement_past_its_time_fails", Reading(Failure::PastDeadline), {Step::Fail}},
    {"a_salvage_that_the_system_failed_leaves_the_file_for_the_next_start",
     With(Reading(Failure::FailedOpen), [](Situation& s) { s.salvaging = true; }),
     {Step::OnlyRead, Saying::SalvageCutShort}},
    {"a_salvage_held_off_by_another_leaves_the_file_and_says_who_holds_it",
     With(Reading(Failure::Busy), [](Situation& s) { s.salvaging = true; }),
     {Step::OnlyRead, Saying::HeldByAnother}},
    {"a_salvage_that_fails_in_a_session_that_only_reads_decides_nothing",
     With(Reading(Failure::PastDeadline),
          [](Situation& s) {
              // Under the default use, the two salvages above end in OnlyRead with something to
              // say. In a session that is already OnlyReading the answer is a bare Fail.
              s.salvaging = true;
              s.use = Use::OnlyReading;
          }),
     {Step::Fail}},
    {"a_file_replaced_in_the_session_gives_way_to_what_took_its_place",
     Writing(Failure::Moved),
     {Step::Reopen}},
};

class StoreDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(StoreDecision, IsTheOneForItsSituation)
{
    const Decision decision = platform::Decide(GetParam().situation);
    // EXPECT instead of ASSERT lets a wrong step and a wrong saying show up in the same run.
    EXPECT_EQ(decision.step, GetParam().expected.step);
    EXPECT_EQ(decision.saying, GetParam().expected.saying);
}

INSTANTIATE_TEST_SUITE_P(Failures, StoreDecision, testing::ValuesIn(kDecisionCases),
                         [](const auto& test) { return test.param.name; });

struct ClassifyCase {
    const char* name;
    // May be an extended code, whose low byte is the primary one. SQLITE_READONLY_DBMOVED is 1032,
    // and 1032 & 0xFF is 8, SQLITE_READONLY, so cutting the code down too early would turn Moved
    // into ReadOnlyFile.
    int code;
    // Empty when no system call was noted, and then the code alone decides. With a noted open, the
    // same SQLITE_CANTOPEN becomes NotAFile without an error, FailedOpen with EMFILE and NoWriting
    // with EACCES.
    std::optional<platform::FailedCall> noted;
    Failure expected;
};

// What was noted outranks the code. SQLITE_CORRUPT alone is Damage, but with a noted read that
// gave EIO it is FailedRead. The difference matters because the table above answers damage on a
// read with Replace and a failed read with OnlyRead, which keeps the file. Even SQLITE_OK becomes
// Busy when the noted open gave EWOULDBLOCK.
const ClassifyCase kClassifyCases[] = {
    {"a_noted_read_is_a_failed_read_whatever_sqlite_made_of_it", SQLITE_CORRUPT,
     platform::FailedCall{.call = Call::Read, .file = "f", .error = EIO}, Failure::FailedRead},
    {"a_refused_open_is_not_a_file", SQLITE_CANTOPEN,
     platform::FailedCall{.call = Call::Open, .file = "f"}, Failure::NotAFile},
    {"an_open_that_the_disk_failed_is_a_failed_open", SQLITE_CANTOPEN,
     platform::FailedCall{.call = Call::Open, .file = "f", .error = EMFILE}, Failure::FailedOpen},
    {"an_open_refused_for_its_rights_is_no_writing", SQLITE_CANTOPEN,
     platform::FailedCall{.call = Call::Open, .file = "f", .error = EACCES}, Failure::NoWriting},
    {"a_full_disk", SQLITE_FULL, std::nullopt, Failure::FullDisk},
    {"a_write_that_found_the_disk_full", SQLITE_IOERR_WRITE,
     platform::FailedCall{.call = Call::Write, .file = "f", .error = ENOSPC}, Failure::FullDisk},
    {"a_failed_sync", SQLITE_IOERR_FSYNC,
     platform::FailedCall{.call = Call::Write, .file = "f", .error = EIO}, Failure::FailedWrite},
    {"a_lock_that_the_system_has_none_of", SQLITE_IOERR_LOCK,
     platform::FailedCall{.call = Call::Lock, .file = "f", .error = ENOLCK}, Failure::FailedLock},
    {"memory", SQLITE_NOMEM, std::nullopt, Failure::NoMemory},
    {"another_holds_the_file", SQLITE_BUSY, std::nullopt, Failure::Busy},
    {"a_read_only_file", SQLITE_READONLY, std::nullopt, Failure::ReadOnlyFile},
    {"damage", SQLITE_CORRUPT, std::nullopt, Failure::Damage},
    {"tables_that_are_not_ours", SQLITE_ERROR, std::nullopt, Failure::Damage},
    {"not_a_database", SQLITE_NOTADB, std::nullopt, Failure::Damage},
    {"past_the_deadline", SQLITE_INTERRUPT, std::nullopt, Failure::PastDeadline},
    {"a_file_moved_away_in_the_session", SQLITE_READONLY_DBMOVED, std::nullopt, Failure::Moved},
    {"an_open_that_a_lease_held_off", SQLITE_OK,
     platform::FailedCall{.call = Call::Open, .file = "f", .error = EWOULDBLOCK}, Failure::Busy},
};

class StoreFailure : public testing::TestWithParam<ClassifyCase> {};

TEST_P(StoreFailure, IsClassifiedOnceByWhatWasNotedAndWhatSqliteAnswered)
{
    // Compares the kind alone, so anything else the classified failure carries is not checked
    // here.
    EXPECT_EQ(platform::Classify(GetParam().code, GetParam().noted).Kind(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, StoreFailure, testing::ValuesIn(kClassifyCases),
                         [](const auto& test) { return test.param.name; });

} // namespace
