#include "platform/registry/salvage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

namespace platform {
namespace {

using RowId = std::int64_t;
constexpr RowId kLastRowId = std::numeric_limits<RowId>::max();
// SQLite numbers the rows that it makes from 1.
constexpr RowId kFirstRowId = 1;

// Far more than a registry of this size takes to read, and short enough to wait for when a
// damaged file leads its reader round in circles.
constexpr std::chrono::seconds kLongestSalvage{3};
constexpr int kRowsTriedOneByOne = 64;
// Far more numbers than a damaged page spans, even in a file of old, whose rows took a new number
// at each write.
constexpr RowId kMostRowsLookedUp = 1 << 20;

constexpr const char* kRowsByName = "SELECT rowid FROM key_values "
                                    "INDEXED BY sqlite_autoindex_key_values_1 ORDER BY path, name";
constexpr const char* kRowsByNameBackwards =
    "SELECT rowid FROM key_values INDEXED BY sqlite_autoindex_key_values_1 "
    "ORDER BY path DESC, name DESC";
constexpr const char* kValueAt =
    "SELECT rowid, path, name, type, data FROM key_values WHERE rowid = ?";
constexpr const char* kValuesFrom =
    "SELECT rowid, path, name, type, data FROM key_values WHERE rowid >= ? ORDER BY rowid";
constexpr const char* kFirstValueFrom = "SELECT rowid, path, name, type, data FROM key_values "
                                        "WHERE rowid >= ? ORDER BY rowid LIMIT 1";

// Damage ends only one way of reading.
void ThrowIfTheSystemFailed(const DatabaseError& error)
{
    if (error.MeansFailedRead())
        throw error;
}

bool IsKeyPath(std::string_view path)
{
    return !path.empty() && path.front() != kKeySeparator && path.back() == kKeySeparator &&
           path.find(std::string{kKeySeparator, kKeySeparator}) == path.npos;
}

class Salvager {
public:
    explicit Salvager(const std::filesystem::path& file)
        : m_database(file, Database::Access::ReadOnly)
    {
        // Without it, a file shorter than its header says is not read at all.
        m_database.Execute("PRAGMA writable_schema = ON");
        m_database.SetDeadline(std::chrono::steady_clock::now() + kLongestSalvage);
    }

    void ReadKeys(const char* sql)
    {
        try {
            for (Statement rows = m_database.Query(sql); rows.NextRow();) {
                if (rows.IsText(0) && IsKeyPath(rows.Text(0)))
                    AddKeys(rows.Text(0), rows.IsText(1) ? rows.Text(1) : "");
            }
        } catch (const DatabaseError& error) {
            ThrowIfTheSystemFailed(error);
        }
    }

    // Each way stops at damage of its own. The index of the names leads to rows beyond a damaged
    // page of the table, going through the table finds rows that a damaged index hides, and a
    // look-up of each row by its number finds those between two damaged pages. A row that neither
    // of the first two reached can only lie where going through the table passed over, and
    // nowhere at all when the whole index holds every row found.
    void ReadValues()
    {
        std::set<RowId> indexed;
        bool wholeIndex = true;
        for (const char* sql : {kRowsByName, kRowsByNameBackwards})
            wholeIndex &= ReadThroughIndex(sql, indexed);
        const std::vector<Span> passedOver = ReadThroughTable();
        if (!wholeIndex || !std::ranges::includes(indexed, m_rowsRead))
            LookUpEachRowIn(passedOver);
    }

    Salvage Take()
    {
        Salvage salvage;
        for (auto& [names, value] : m_values)
            salvage.values.push_back({m_keys.at(names.first).path, std::move(value.named)});
        for (auto& [folded, key] : m_keys)
            salvage.keys.push_back(std::move(key));
        return salvage;
    }

private:
    struct Row {
        RowId rowId;
        NamedValue named;
    };

    // Of row numbers, from the first to the last, or to the highest.
    struct Span {
        RowId first;
        std::optional<RowId> last;
    };

    // Gives whether the index was read to its end.
    bool ReadThroughIndex(const char* sql, std::set<RowId>& indexed)
    {
        std::vector<RowId> rowIds;
        bool whole = true;
        try {
            for (Statement rows = m_database.Query(sql); rows.NextRow();)
                rowIds.push_back(rows.Integer(0));
        } catch (const DatabaseError& error) {
            ThrowIfTheSystemFailed(error);
            whole = false;
        }
        for (const RowId rowId : rowIds) {
            indexed.insert(rowId);
            ReadValue(rowId);
        }
        return whole;
    }

    // Gives the spans that it passed over, from where reading failed to where it started again.
    std::vector<Span> ReadThroughTable()
    {
        std::vector<Span> passedOver;
        for (auto failed = ReadValuesFrom(kFirstRowId); failed;) {
            const auto next = NextReadableStart(*failed);
            passedOver.push_back({*failed, next ? std::optional(*next - 1) : std::nullopt});
            if (!next)
                break;
            failed = ReadValuesFrom(*next);
        }
        return passedOver;
    }

    void LookUpEachRowIn(const std::vector<Span>& spans)
    {
        const RowId highest = HighestRowId();
        RowId lookUpsLeft = kMostRowsLookedUp;
        for (const Span& span : spans) {
            const RowId last = std::min(span.last.value_or(highest), highest);
            const RowId count =
                last < span.first ? 0 : std::min(last - span.first + 1, lookUpsLeft);
            for (RowId offset = 0; offset < count && !m_database.IsPastDeadline(); ++offset)
                ReadValue(span.first + offset);
            lookUpsLeft -= count;
        }
    }

    void ReadValue(RowId rowId)
    {
        if (m_rowsRead.contains(rowId))
            return;
        try {
            Statement row = m_database.Query(kValueAt, {rowId});
            if (row.NextRow())
                AddValue(row);
        } catch (const DatabaseError& error) {
            ThrowIfTheSystemFailed(error);
        }
    }

    // Gives where reading failed, or nothing once every row is read. A damaged page can give rows
    // out of their order, which must not lead back to where reading has been.
    std::optional<RowId> ReadValuesFrom(RowId first)
    {
        RowId failsAt = first;
        try {
            for (Statement rows = m_database.Query(kValuesFrom, {first}); rows.NextRow();) {
                const RowId rowId = rows.Integer(0);
                AddValue(rows);
                if (rowId == kLastRowId)
                    break;
                failsAt = std::max(failsAt, rowId + 1);
            }
            return std::nullopt;
        } catch (const DatabaseError& error) {
            ThrowIfTheSystemFailed(error);
            return failsAt;
        }
    }

    // Where reading from the rows on can start again, close after the damage: the next few rows
    // are tried one by one, and beyond them a start is sought further and further ahead, and then
    // back towards the damage. Rows that this passes over are found by their numbers.
    std::optional<RowId> NextReadableStart(RowId unreadable)
    {
        for (int tried = 0; tried < kRowsTriedOneByOne; ++tried) {
            if (unreadable == kLastRowId)
                return std::nullopt;
            if (CanReadFrom(++unreadable))
                return unreadable;
        }
        std::optional<RowId> readable;
        for (RowId step = 1; !readable; step = step > kLastRowId / 2 ? kLastRowId : step * 2) {
            if (step > kLastRowId - unreadable)
                return std::nullopt;
            if (CanReadFrom(unreadable + step))
                readable = unreadable + step;
            else
                unreadable += step;
        }
        while (*readable - unreadable > 1) {
            const RowId middle = unreadable + (*readable - unreadable) / 2;
            (CanReadFrom(middle) ? *readable : unreadable) = middle;
        }
        return readable;
    }

    bool CanReadFrom(RowId first)
    {
        try {
            m_database.Query(kFirstValueFrom, {first}).NextRow();
            return true;
        } catch (const DatabaseError& error) {
            ThrowIfTheSystemFailed(error);
            return false;
        }
    }

    RowId HighestRowId()
    {
        RowId highest = m_rowsRead.empty() ? 0 : *m_rowsRead.rbegin();
        try {
            Statement row = m_database.Query("SELECT max(rowid) FROM key_values");
            if (row.NextRow() && row.IsInteger(0))
                highest = std::max(highest, row.Integer(0));
        } catch (const DatabaseError& error) {
            ThrowIfTheSystemFailed(error);
        }
        return highest;
    }

    void AddValue(const Statement& row)
    {
        m_rowsRead.insert(row.Integer(0));
        if (!row.IsText(1) || !row.IsText(2) || !row.IsInteger(3) || !row.IsBytes(4))
            return;
        const std::string path = row.Text(1);
        const std::int64_t type = row.Integer(3);
        if (!IsKeyPath(path) || type < 0 || type > std::numeric_limits<DWORD>::max())
            return;

        AddKeys(path, "");
        const std::string name = row.Text(2);
        Row read{row.Integer(0), {name, {static_cast<DWORD>(type), row.Bytes(4)}}};
        // Of two rows for one value, which only damage can leave, the later written is newer.
        const auto [kept, isNew] = m_values.try_emplace({Folded(path), Folded(name)}, read);
        if (!isNew && read.rowId > kept->second.rowId)
            kept->second = std::move(read);
    }

    // Keys keep the class and spelling that were read first.
    void AddKeys(std::string_view path, const std::string& keyClass)
    {
        for (const std::string_view key : KeysDownTo(path))
            m_keys.try_emplace(Folded(key), SalvagedKey{std::string(key), keyClass});
    }

    Database m_database;
    std::map<std::string, SalvagedKey> m_keys;
    std::map<std::pair<std::string, std::string>, Row> m_values;
    std::set<RowId> m_rowsRead;
};

} // namespace

Salvage SalvageFrom(const std::filesystem::path& file)
{
    try {
        Salvager salvager(file);
        // Each way stops at the first damage that it meets, from one end or the other.
        salvager.ReadKeys("SELECT path, class FROM keys ORDER BY path");
        salvager.ReadKeys("SELECT path, class FROM keys ORDER BY path DESC");
        salvager.ReadValues();
        return salvager.Take();
    } catch (const DatabaseError& error) {
        ThrowIfTheSystemFailed(error);
        return {};
    }
}

} // namespace platform
