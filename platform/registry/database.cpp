#include "platform/registry/database.h"

#include "platform/registry/key_paths.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>
#include <ranges>
#include <string_view>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kBusyTimeout{2000};
constexpr int kStepsBetweenClockChecks = 1000;

// A read that the system failed is thrown even where SQLite got past it, as what it gave may then
// fall short of the file; another call that failed on the way to success is of no consequence.
// So is an open that another's lease held off, though SQLite then opened the file for reading.
void Check(int code, NotingFileSystem& files, int success = SQLITE_OK)
{
    const auto noted = files.TakeNoted();
    if (code != success || (noted && (noted->call == Call::Read || MeansALeaseIsHeld(*noted))))
        throw Classify(code, noted);
}

// The whole line is the text before, one or more characters of the kind, and the text after.
template <class Kind>
bool IsFilledIn(std::string_view line, std::string_view before, Kind isOfTheKind,
                std::string_view after)
{
    if (!line.starts_with(before) || !line.ends_with(after) ||
        line.size() <= before.size() + after.size())
        return false;
    return std::ranges::all_of(
        line.substr(before.size(), line.size() - before.size() - after.size()), isOfTheKind);
}

bool IsLineOfAPage(std::string_view line, std::string_view tail)
{
    return IsFilledIn(
        line, "Page ", [](char digit) { return digit >= '0' && digit <= '9'; }, tail);
}

bool IsHeading(std::string_view line)
{
    return IsFilledIn(
        line, "*** in database ", [](char letter) { return letter >= 'a' && letter <= 'z'; },
        " ***");
}

// Of what the check of a file lists, what can only come of a page that it could not have for want
// of memory: that and the pages that it therefore never reached. Names that the file holds can
// stand in a fault, but never at the start of one, so each line is matched whole.
bool MeansNoMemory(std::string_view faults)
{
    const std::string unfetched =
        ": unable to get the page. error code=" + std::to_string(SQLITE_NOMEM);
    bool anyUnfetched = false;
    for (const auto part : std::views::split(faults, '\n')) {
        const std::string_view line(part.begin(), part.end());
        if (IsLineOfAPage(line, unfetched))
            anyUnfetched = true;
        else if (!line.empty() && !IsLineOfAPage(line, " is never used") &&
                 !IsLineOfAPage(line, ": never used") && !IsHeading(line))
            return false;
    }
    return anyUnfetched;
}

// Called from SQLite's C, which no exception may cross; a text that cannot be had for want of
// memory is not a null.
void Fold(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text) {
        if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
            return sqlite3_result_null(context);
        return sqlite3_result_error_nomem(context);
    }
    try {
        const std::string folded =
            Folded({text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))});
        sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

} // namespace

Statement::Statement(sqlite3* connection, NotingFileSystem& files, const char* sql,
                     Parameters parameters)
    : m_statement(nullptr, sqlite3_finalize), m_files(&files)
{
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    m_statement.reset(statement);
    Check(code, files);
    BindAll(parameters);
}

bool Statement::NextRow()
{
    const int code = sqlite3_step(m_statement.get());
    if (code == SQLITE_ROW || code == SQLITE_DONE) {
        Check(code, *m_files, code);
        return code == SQLITE_ROW;
    }
    // The extended code tells a file moved away from one that cannot be written.
    Check(sqlite3_extended_errcode(sqlite3_db_handle(m_statement.get())), *m_files);
    return false;
}

// What the last run ended with was thrown when it ended, so the reset's own code is not looked at.
void Statement::ExecuteWith(Parameters parameters)
{
    sqlite3_reset(m_statement.get());
    BindAll(parameters);
    NextRow();
}

DWORD Statement::Number(int column) const
{
    return static_cast<DWORD>(sqlite3_column_int64(m_statement.get(), column));
}

std::int64_t Statement::Integer(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string Statement::Text(int column) const
{
    const auto* text =
        reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    return {text, text + sqlite3_column_bytes(m_statement.get(), column)};
}

std::vector<BYTE> Statement::Bytes(int column) const
{
    const auto* bytes = static_cast<const BYTE*>(sqlite3_column_blob(m_statement.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(m_statement.get(), column)};
}

bool Statement::IsInteger(int column) const
{
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_INTEGER;
}

bool Statement::IsText(int column) const
{
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_TEXT;
}

bool Statement::IsBytes(int column) const
{
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_BLOB;
}

void Statement::BindAll(Parameters parameters)
{
    int index = 0;
    for (const Parameter& parameter : parameters)
        std::visit([&](auto value) { Bind(++index, value); }, parameter);
}

void Statement::Bind(int index, DWORD number)
{
    Check(sqlite3_bind_int64(m_statement.get(), index, number), *m_files);
}

void Statement::Bind(int index, std::int64_t number)
{
    Check(sqlite3_bind_int64(m_statement.get(), index, number), *m_files);
}

void Statement::Bind(int index, std::string_view text)
{
    Check(sqlite3_bind_text64(m_statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          *m_files);
}

// No bytes may well have no address, which would be bound as NULL.
void Statement::Bind(int index, std::span<const BYTE> bytes)
{
    Check(bytes.empty() ? sqlite3_bind_zeroblob(m_statement.get(), index, 0)
                        : sqlite3_bind_blob64(m_statement.get(), index, bytes.data(), bytes.size(),
                                              SQLITE_TRANSIENT),
          *m_files);
}

Database::Database(const std::filesystem::path& file, Access access)
    : m_connection(nullptr, sqlite3_close)
{
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                      : access == Access::Fresh
                          ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW
                          : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, flags, m_files.Name());
    m_connection.reset(connection);
    Check(code, m_files);
    WaitForOthers(true);
    Check(sqlite3_create_function_v2(connection, "folded", 1,
                                     SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                     Fold, nullptr, nullptr, nullptr),
          m_files);
}

Statement Database::Query(const char* sql, Statement::Parameters parameters)
{
    if (IsPastDeadline())
        throw Classify(SQLITE_INTERRUPT, {});
    return {m_connection.get(), m_files, sql, parameters};
}

void Database::Execute(const char* sql, Statement::Parameters parameters)
{
    Query(sql, parameters).NextRow();
}

// A damaged header can also mark a file as read-only, which the check itself accepts. That shows
// only once the header has been read. A page that the check could not have for want of memory is
// a fault that it lists, and not damage.
void Database::CheckIntegrity()
{
    const bool openedReadOnly = IsReadOnly();
    bool hasFaults = false;
    for (Statement faults = Query(
             "SELECT integrity_check FROM pragma_integrity_check WHERE integrity_check <> 'ok'");
         faults.NextRow();) {
        if (MeansNoMemory(faults.Text(0)))
            throw Classify(SQLITE_NOMEM, {});
        hasFaults = true;
    }
    if (hasFaults || IsReadOnly() != openedReadOnly)
        throw Classify(SQLITE_CORRUPT, {});
}

bool Database::IsReadOnly() const
{
    return sqlite3_db_readonly(m_connection.get(), "main") == 1;
}

void Database::WaitForOthers(bool wait)
{
    const auto longest = wait ? kBusyTimeout : std::chrono::milliseconds(0);
    Check(sqlite3_busy_timeout(m_connection.get(), static_cast<int>(longest.count())), m_files);
}

void Database::SetDeadline(std::chrono::steady_clock::time_point deadline)
{
    m_deadline = deadline;
    sqlite3_progress_handler(
        m_connection.get(), kStepsBetweenClockChecks,
        [](void* database) { return static_cast<Database*>(database)->IsPastDeadline() ? 1 : 0; },
        this);
}

bool Database::IsPastDeadline() const
{
    return m_deadline && std::chrono::steady_clock::now() > *m_deadline;
}

} // namespace platform
