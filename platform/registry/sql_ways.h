// The ways by SQL to what a damaged registry file still holds: its keys in both orders, going
// through the values' table, the index of their names both ways, and the look-up of rows by their
// numbers. Each way stops at damage of its own, at a bound drawn from the file's size, or at the
// end of a share of time of its own, so that no way can spend what another needs. A lack of memory
// is thrown as std::bad_alloc, and any other failure but damage as the StoreError that it is.
#pragma once

#include "platform/registry/database.h"
#include "platform/registry/salvage_rule.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A value's row as SQL read it, each column of the kind that the store writes.
struct ValueRow {
    RowId rowId;
    std::string path;
    std::string name;
    std::int64_t type;
    std::vector<BYTE> data;
};

class SqlWays {
public:
    using KeySink = std::function<void(const std::string& path, const std::string& keyClass)>;
    using ValueSink = std::function<void(ValueRow row)>;

    // Each value of a row first reached goes to the sink. Nothing where the file does not open as
    // a database.
    static std::unique_ptr<SqlWays> Open(const std::filesystem::path& file, std::uintmax_t fileSize,
                                         ValueSink onValue);
    SqlWays(std::unique_ptr<Database> database, std::uintmax_t fileSize, ValueSink onValue);
    ~SqlWays();

    // Gives each key's path and class, of those that are texts.
    void ReadKeys(const KeySink& onKey);
    // First, since the other ways take what it passed over.
    void WalkTable();
    // Gives what all the ways reached.
    SqlReach ReadTheOtherWays();
    // A way ended at the end of its time, and may have left rows unread.
    bool RanOutOfTime() const { return m_ranOutOfTime; }

private:
    // Of row numbers, from the first to the last, or to the highest.
    struct Span {
        RowId first;
        std::optional<RowId> last;
    };

    template <class Way>
    auto WithinItsTime(const Way& way);
    void ReadKeysBy(const char* sql, const KeySink& onKey);
    std::vector<Span> WalkFromTheFirstRow();
    std::optional<RowId> WalkFrom(RowId first);
    std::optional<RowId> NextReadableStart(RowId unreadable);
    bool CanReadFrom(RowId first);
    bool ReadThroughIndex(const char* sql, std::set<RowId>& indexed);
    void LookUpEachRowIn(const std::vector<Span>& spans);
    RowId HighestRowId();
    void ReadValue(RowId rowId);
    void Take(const Statement& row);

    std::unique_ptr<Database> m_database;
    const std::uint64_t m_mostRows; // that the file can hold
    const ValueSink m_onValue;
    std::uint64_t m_walkRowsLeft = 0;
    std::vector<Span> m_passedOver; // by going through the table
    SqlReach m_reach;
    std::set<RowId> m_rowsRead;
    bool m_ranOutOfTime = false;
};

} // namespace platform
