// The little of SQLite that the registry uses, with ownership and with exceptions for its errors.
#pragma once

#include "platform/registry/failure.h"
#include "platform/registry/noting_file_system.h"
#include "platform/types.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Statement {
public:
    // Texts and bytes are copied, so they may be temporaries.
    using Parameter = std::variant<DWORD, std::int64_t, std::string_view, std::span<const BYTE>>;
    using Parameters = std::initializer_list<Parameter>;

    Statement(sqlite3* connection, NotingFileSystem& files, const char* sql, Parameters parameters);

    bool NextRow();
    // Runs the statement anew with other parameters, to its first row, as Database::Execute does.
    void ExecuteWith(Parameters parameters);
    DWORD Number(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    std::vector<BYTE> Bytes(int column) const;

    // What a damaged file holds need not be what was stored there.
    bool IsInteger(int column) const;
    bool IsText(int column) const;
    bool IsBytes(int column) const;

private:
    void BindAll(Parameters parameters);
    void Bind(int index, DWORD number);
    void Bind(int index, std::int64_t number);
    void Bind(int index, std::string_view text);
    void Bind(int index, std::span<const BYTE> bytes);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
    NotingFileSystem* m_files;
};

// Texts compare without case in SQL through folded(text), which gives the form of Folded. Closing a
// database rolls back a transaction that is still open. Every failure is thrown as a StoreError.
class Database {
public:
    // A file made afresh beside others is never reached through a link.
    enum class Access { ReadWrite, ReadOnly, Fresh };

    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
    Database(Database&&) = delete;

    Statement Query(const char* sql, Statement::Parameters parameters = {});
    void Execute(const char* sql, Statement::Parameters parameters = {});
    // Before any other use.
    void CheckIntegrity();
    bool IsReadOnly() const;
    // For another connection that holds the file, two seconds at most; at first it does.
    void WaitForOthers(bool wait);
    // Past that time, every statement fails as interrupted, one that is running included.
    void SetDeadline(std::chrono::steady_clock::time_point deadline);
    bool IsPastDeadline() const;

private:
    NotingFileSystem m_files; // outlives the connection
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
};

} // namespace platform
