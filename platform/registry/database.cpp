#include "platform/registry/database.h"

#include <sqlite3.h>

namespace platform {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

void Check(int code)
{
    if (code != SQLITE_OK)
        throw DatabaseError(code);
}

} // namespace

DatabaseError::DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), m_code(code) {}

// Our statements are fixed, so SQLITE_ERROR says that the tables are not the ones we made.
bool DatabaseError::MeansDamage() const
{
    return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB || m_code == SQLITE_ERROR;
}

Statement::Statement(sqlite3* connection, const char* sql, Parameters parameters)
    : m_statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    m_statement.reset(statement);

    int index = 0;
    for (const Parameter& parameter : parameters)
        std::visit([&](auto value) { Bind(++index, value); }, parameter);
}

bool Statement::NextRow()
{
    const int code = sqlite3_step(m_statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        throw DatabaseError(code);
    return code == SQLITE_ROW;
}

DWORD Statement::Number(int column) const
{
    return static_cast<DWORD>(sqlite3_column_int64(m_statement.get(), column));
}

std::vector<BYTE> Statement::Bytes(int column) const
{
    const auto* bytes = static_cast<const BYTE*>(sqlite3_column_blob(m_statement.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(m_statement.get(), column)};
}

void Statement::Bind(int index, DWORD number)
{
    Check(sqlite3_bind_int64(m_statement.get(), index, number));
}

void Statement::Bind(int index, std::string_view text)
{
    Check(sqlite3_bind_text64(m_statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
}

// No bytes may well have no address, which would be bound as NULL.
void Statement::Bind(int index, std::span<const BYTE> bytes)
{
    Check(bytes.empty() ? sqlite3_bind_zeroblob(m_statement.get(), index, 0)
                        : sqlite3_bind_blob64(m_statement.get(), index, bytes.data(), bytes.size(),
                                              SQLITE_STATIC));
}

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    m_connection.reset(connection);
    Check(code);
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
}

Statement Database::Query(const char* sql, Statement::Parameters parameters)
{
    return {m_connection.get(), sql, parameters};
}

void Database::Execute(const char* sql, Statement::Parameters parameters)
{
    Query(sql, parameters).NextRow();
}

// A damaged header can also mark a file as read-only, which the check itself accepts. That shows
// only once the header has been read.
void Database::CheckIntegrity()
{
    const bool openedReadOnly = IsReadOnly();
    const bool hasFaults =
        Query("SELECT 1 FROM pragma_integrity_check WHERE integrity_check <> 'ok'").NextRow();
    if (hasFaults || IsReadOnly() != openedReadOnly)
        throw DatabaseError(SQLITE_CORRUPT);
}

bool Database::IsReadOnly() const
{
    return sqlite3_db_readonly(m_connection.get(), "main") == 1;
}

} // namespace platform
