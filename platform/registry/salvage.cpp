#include "platform/registry/salvage.h"

#include <cstdint>
#include <limits>
#include <set>

namespace platform {
namespace {

using RowId = std::int64_t;
constexpr RowId kLastRowId = std::numeric_limits<RowId>::max();

// Far more than a registry of this size takes to read, and few enough to end within a second or so
// when a damaged file leads its reader round in circles.
constexpr std::uint64_t kMostWork = 50'000'000;

// SQLite numbers the rows that it makes from 1.
constexpr RowId kFirstRowId = 1;
constexpr int kRowsTriedOneByOne = 64;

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
        m_database.LimitWork(kMostWork);
    }

    void ReadKeys(const char* sql)
    {
        try {
            for (Statement rows = m_database.Query(sql); rows.NextRow();) {
                if (rows.IsText(0) && IsKeyPath(rows.Text(0)))
                    AddKeys(rows.Text(0), rows.IsText(1) ? rows.Text(1) : "");
            }
        } catch (const DatabaseError&) {
        }
    }

    // Each way stops at damage of its own. The index of the names leads to rows beyond a damaged
    // page of the table, and going through the table finds rows that a damaged index hides.
    void ReadValues()
    {
        for (const char* sql : {kRowsByName, kRowsByNameBackwards}) {
            for (const RowId rowId : RowIdsFromIndex(sql)) {
                if (!m_rowsRead.contains(rowId))
                    ReadValue(rowId);
            }
        }
        for (auto failed = ReadValuesFrom(kFirstRowId); failed;) {
            const auto next = NextReadableStart(*failed);
            if (!next)
                return;
            failed = ReadValuesFrom(*next);
        }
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

    std::vector<RowId> RowIdsFromIndex(const char* sql)
    {
        std::vector<RowId> rowIds;
        try {
            for (Statement rows = m_database.Query(sql); rows.NextRow();)
                rowIds.push_back(rows.Integer(0));
        } catch (const DatabaseError&) {
        }
        return rowIds;
    }

    void ReadValue(RowId rowId)
    {
        try {
            Statement row = m_database.Query(kValueAt, {rowId});
            if (row.NextRow())
                AddValue(row);
        } catch (const DatabaseError&) {
        }
    }

    // Gives the row at which reading failed, or nothing once every row is read.
    std::optional<RowId> ReadValuesFrom(RowId first)
    {
        RowId failsAt = first;
        try {
            for (Statement rows = m_database.Query(kValuesFrom, {first}); rows.NextRow();) {
                const RowId rowId = rows.Integer(0);
                AddValue(rows);
                if (rowId == kLastRowId)
                    break;
                failsAt = rowId + 1;
            }
            return std::nullopt;
        } catch (const DatabaseError&) {
            return failsAt;
        }
    }

    // Where reading from the rows on can start again, as close after the damage as it can: the
    // next few rows are tried one by one, and beyond them a start is sought further and further
    // ahead, and then back towards the damage.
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
        } catch (const DatabaseError&) {
            return false;
        }
    }

    void AddValue(const Statement& row)
    {
        if (!row.IsText(1) || !row.IsText(2) || !row.IsInteger(3) || !row.IsBytes(4))
            return;
        const std::string path = row.Text(1);
        const std::int64_t type = row.Integer(3);
        if (!IsKeyPath(path) || type < 0 || type > std::numeric_limits<DWORD>::max())
            return;

        AddKeys(path, "");
        m_rowsRead.insert(row.Integer(0));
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
    } catch (const DatabaseError&) {
        return {};
    }
}

} // namespace platform
