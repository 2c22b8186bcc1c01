// The little of SQLite that the registry uses, with ownership and with exceptions for its errors.
#pragma once

#include "platform/registry/read_watch.h"
#include "platform/types.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    // With the call that failed, where the connection saw one fail.
    explicit DatabaseError(int code, std::optional<FailedCall> failedCall = {});
    // Of a read that the system failed, whatever SQLite made of it.
    explicit DatabaseError(std::error_code failedRead);
    // Of a file that is not to be opened, or not to be written.
    static DatabaseError CannotOpen();
    static DatabaseError ReadOnly();
    // Of an open of the file, or the making of its folder, that the system failed.
    static DatabaseError FailedOpen(std::string file, int error);
    static DatabaseError NoMemory();

    // As opposed to a sound file that is out of reach, locked, on a full disk or on one that fails.
    bool MeansDamage() const;
    bool MeansFailedRead() const { return m_failedRead.has_value(); }
    // The system failed another call on the file or its journal, such as a write, a sync, a
    // deletion or an open, the disk is full, or memory ran out.
    bool MeansFailedWrite() const;
    // SQLite could not have the memory that it asked for.
    bool MeansNoMemory() const;
    // Of those, an open, which an existing file, a full disk or a lack of descriptors can fail.
    bool MeansFailedOpen() const;
    // Another connection held the file for longer than a statement waits.
    bool MeansBusy() const;
    // The file or its folder cannot be made, or written, where it is.
    bool MeansNoWriting() const;
    // Of those, that the file is there but cannot be written.
    bool MeansReadOnlyFile() const;
    // Something other than a regular file was found where a file of the connection was to be.
    bool MeansNotAFile() const { return m_failedCall && m_failedCall->error == 0; }
    // What failed, where the connection saw it.
    const std::optional<FailedCall>& Failed() const { return m_failedCall; }

private:
    int m_code;
    std::optional<std::error_code> m_failedRead;
    std::optional<FailedCall> m_failedCall;
};

class Statement {
public:
    // Texts and bytes are copied, so they may be temporaries.
    using Parameter = std::variant<DWORD, std::int64_t, std::string_view, std::span<const BYTE>>;
    using Parameters = std::initializer_list<Parameter>;

    Statement(sqlite3* connection, ReadWatch& reads, const char* sql, Parameters parameters);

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
    ReadWatch* m_reads;
};

// Texts compare without case in SQL through folded(text), which gives the form of Folded.
// Closing a database rolls back a transaction that is still open. A call during which the system
// fails a read of the file throws that failure.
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
    // For another connection that holds the file; two seconds at first.
    void WaitWhileBusy(std::chrono::milliseconds longest);
    // Past that time, every statement fails as interrupted, one that is running included.
    void SetDeadline(std::chrono::steady_clock::time_point deadline);
    bool IsPastDeadline() const;

private:
    ReadWatch m_reads; // outlives the connection
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
};

// An error of the system that need not come again, as opposed to one of the place: a failing or
// full disk, a lack of descriptors or memory, a lease that another holds.
bool IsPassingFailure(int error);

// Upper case, as the platform folds names everywhere else.
std::string Folded(std::string_view text);

} // namespace platform
