// The little of SQLite that the registry uses, with ownership and with exceptions for its errors.
#pragma once

#include "platform/types.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(int code);

    // As opposed to a sound file that is out of reach, locked or on a full disk.
    bool MeansDamage() const;

private:
    int m_code;
};

class Statement {
public:
    // Texts and bytes are not copied: they must outlast the statement.
    using Parameter = std::variant<DWORD, std::string_view, std::span<const BYTE>>;
    using Parameters = std::initializer_list<Parameter>;

    Statement(sqlite3* connection, const char* sql, Parameters parameters);

    bool NextRow();
    DWORD Number(int column) const;
    std::vector<BYTE> Bytes(int column) const;

private:
    void Bind(int index, DWORD number);
    void Bind(int index, std::string_view text);
    void Bind(int index, std::span<const BYTE> bytes);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
};

// Closing it rolls back a transaction that is still open.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    Statement Query(const char* sql, Statement::Parameters parameters = {});
    void Execute(const char* sql, Statement::Parameters parameters = {});
    // Before any other use.
    void CheckIntegrity();

private:
    bool IsReadOnly() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace platform
