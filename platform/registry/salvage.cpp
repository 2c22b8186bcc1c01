#include "platform/registry/salvage.h"

#include "platform/registry/database.h"
#include "platform/registry/key_paths.h"
#include "platform/registry/page_scan.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <new>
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
// Of what the keys are held in, a key's path twice, as spelt and folded, its class and what holds
// them counted. Each key of a file is stored in it with its path and class, and with values of
// its own, so that a file's own keys take far less; those of a registry file take less than the
// least given.
constexpr std::uintmax_t kKeyMemoryPerFileByte = 4;
constexpr std::uintmax_t kLeastKeyMemory = 1 << 20;
constexpr std::uintmax_t kKeyMemory = sizeof(SalvagedKey) + sizeof(std::string) + 4 * sizeof(void*);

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

// Damage ends only one way of reading. Memory that SQLite could not have ends the salvage as any
// other lack of memory does.
void ThrowIfTheSystemFailed(const StoreError& error)
{
    if (error.Kind() == Failure::FailedRead)
        throw error;
    if (error.Kind() == Failure::NoMemory)
        throw std::bad_alloc();
}

// How a row was reached, the surest first. Of copies found on the pages, one on a leaf that an
// inner page names is likely in the tree, and one on a leaf that none names may be one that the
// tree no longer holds.
enum class Reach { Sql, NamedLeaf, LoneLeaf };

class Salvager {
public:
    Salvager(std::chrono::steady_clock::time_point deadline, std::uintmax_t fileSize)
        : m_deadline(deadline), m_keyMemoryLeft(kLeastKeyMemory + kKeyMemoryPerFileByte * fileSize)
    {
    }

    void Open(const std::filesystem::path& file)
    {
        m_database = std::make_unique<Database>(file, Database::Access::ReadOnly);
        // Without it, a file shorter than its header says is not read at all.
        m_database->Execute("PRAGMA writable_schema = ON");
        m_database->SetDeadline(m_deadline);
    }

    void ReadKeys(const char* sql)
    {
        try {
            for (Statement rows = m_database->Query(sql); rows.NextRow();) {
                if (rows.IsText(0) && IsKeyPath(rows.Text(0)))
                    AddKeys(rows.Text(0), rows.IsText(1) ? rows.Text(1) : "", Stored::kInFile);
            }
        } catch (const StoreError& error) {
            ThrowIfTheSystemFailed(error);
        }
    }

    // Each way stops at damage of its own, and a damaged page can end a way early without any
    // error: an inner page's keys steer a seek, not the order of its children, so that going
    // through the table can pass over whole leaves unseen. So every way is taken each time. The
    // index of the names leads to rows beyond a damaged page of the table, the file's pages to
    // rows that no way of SQLite reaches, and a look-up of each row by its number finds those
    // between two damaged pages that the walk noticed. A row that neither going through the
    // table nor the index reached can only lie where going through the table passed over, and
    // nowhere at all when the whole index holds every row found. Where going through the table
    // and both ways through the whole index reach the same rows, none was passed over, so a row
    // that only the pages hold is one that the table no longer does, such as one on a freed leaf
    // of a free list that was lost. Where the table cannot be entered from any row, looking its
    // rows up one by one would fail as often, and the pages give what its leaves hold.
    void ReadValues(const std::filesystem::path& file)
    {
        const std::vector<Span> passedOver = ReadThroughTable();
        const std::set<RowId> walked = m_rowsRead;
        ReadLeafPages(file);
        if (!passedOver.empty() && passedOver.front().first == kFirstRowId &&
            !passedOver.front().last)
            return;
        std::set<RowId> indexed;
        bool wholeIndex = true;
        for (const char* sql : {kRowsByName, kRowsByNameBackwards})
            wholeIndex &= ReadThroughIndex(sql, indexed);
        // Two trees that read to their ends and agree, but on nothing, or without rows that a
        // leaf of theirs holds, have been cut alike, and the pages tell what was cut away.
        const bool namedLeavesRead =
            m_pageRows && std::ranges::all_of(*m_pageRows, [&](const PageRow& row) {
                return !row.onNamedLeaf || walked.contains(row.rowId);
            });
        m_tableIsWhole = passedOver.empty() && wholeIndex && !walked.empty() && indexed == walked &&
                         namedLeavesRead;
        if (!passedOver.empty() && (!wholeIndex || !std::ranges::includes(indexed, m_rowsRead)))
            LookUpEachRowIn(passedOver);
    }

    // Early, so as to have its time, but the rows are added only after all that SQLite reads.
    void ReadLeafPages(const std::filesystem::path& file)
    {
        if (!m_pageRows)
            m_pageRows = RowsOnLeafPages(file, m_deadline);
    }

    // What was read is given up as it is taken, so that memory that ran out while the rows on the
    // pages were added still leaves what was added before.
    Salvage Take()
    {
        Salvage salvage;
        try {
            AddRowsOnLeafPages();
        } catch (const std::bad_alloc&) {
            salvage.whole = false;
        }
        m_pageRows.reset();
        salvage.values.reserve(m_values.size());
        while (!m_values.empty()) {
            auto value = m_values.extract(m_values.begin());
            salvage.values.push_back(
                {m_keys.at(value.key().first).path, std::move(value.mapped().named)});
        }
        salvage.keys.reserve(m_keys.size());
        while (!m_keys.empty())
            salvage.keys.push_back(std::move(m_keys.extract(m_keys.begin()).mapped()));
        return salvage;
    }

private:
    struct Found {
        RowId rowId;
        Reach reach;
    };

    struct Row {
        Found found;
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
            for (Statement rows = m_database->Query(sql); rows.NextRow();)
                rowIds.push_back(rows.Integer(0));
        } catch (const StoreError& error) {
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
            for (RowId offset = 0; offset < count && !m_database->IsPastDeadline(); ++offset)
                ReadValue(span.first + offset);
            lookUpsLeft -= count;
        }
    }

    void ReadValue(RowId rowId)
    {
        if (m_rowsRead.contains(rowId))
            return;
        try {
            Statement row = m_database->Query(kValueAt, {rowId});
            if (row.NextRow())
                AddValue(row);
        } catch (const StoreError& error) {
            ThrowIfTheSystemFailed(error);
        }
    }

    // Gives where reading failed, or nothing once every row is read. A damaged page can give rows
    // out of their order, which must not lead back to where reading has been.
    std::optional<RowId> ReadValuesFrom(RowId first)
    {
        RowId failsAt = first;
        try {
            for (Statement rows = m_database->Query(kValuesFrom, {first}); rows.NextRow();) {
                const RowId rowId = rows.Integer(0);
                AddValue(rows);
                if (rowId == kLastRowId)
                    break;
                failsAt = std::max(failsAt, rowId + 1);
            }
            return std::nullopt;
        } catch (const StoreError& error) {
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
            m_database->Query(kFirstValueFrom, {first}).NextRow();
            return true;
        } catch (const StoreError& error) {
            ThrowIfTheSystemFailed(error);
            return false;
        }
    }

    RowId HighestRowId()
    {
        RowId highest = m_rowsRead.empty() ? 0 : *m_rowsRead.rbegin();
        try {
            Statement row = m_database->Query("SELECT max(rowid) FROM key_values");
            if (row.NextRow() && row.IsInteger(0))
                highest = std::max(highest, row.Integer(0));
        } catch (const StoreError& error) {
            ThrowIfTheSystemFailed(error);
        }
        return highest;
    }

    // A row that SQLite read is the one in the tree, and a copy of the pages with its number is
    // that row again or one that the tree no longer holds.
    void AddRowsOnLeafPages()
    {
        if (!m_pageRows || m_tableIsWhole)
            return;
        for (PageRow& row : *m_pageRows) {
            if (!m_rowsRead.contains(row.rowId))
                AddValue({row.rowId, row.onNamedLeaf ? Reach::NamedLeaf : Reach::LoneLeaf},
                         row.path, row.name, row.type, std::move(row.data));
            row = {};
        }
    }

    void AddValue(const Statement& row)
    {
        m_rowsRead.insert(row.Integer(0));
        if (row.IsText(1) && row.IsText(2) && row.IsInteger(3) && row.IsBytes(4))
            AddValue({row.Integer(0), Reach::Sql}, row.Text(1), row.Text(2), row.Integer(3),
                     row.Bytes(4));
    }

    void AddValue(Found found, const std::string& path, const std::string& name, std::int64_t type,
                  std::vector<BYTE> data)
    {
        if (!IsKeyPath(path) || type < 0 || type > std::numeric_limits<DWORD>::max())
            return;

        std::string key = Folded(path);
        // A key that is known has its parents.
        if (!m_keys.contains(key) && !AddKeys(path, "", Stored::kOnlyAsAPath))
            return;
        Row read{found, {name, {static_cast<DWORD>(type), std::move(data)}}};
        // Which takes nothing from what it is given when the value is there.
        const auto [kept, isNew] =
            m_values.try_emplace({std::move(key), Folded(name)}, std::move(read));
        if (!isNew && Supersedes(read.found, kept->second.found))
            kept->second = std::move(read);
    }

    // Of two rows for one value, which only damage can leave, the one that SQLite reads is in the
    // tree, and the later written is newer.
    static bool Supersedes(const Found& read, const Found& kept)
    {
        const bool readBySql = read.reach == Reach::Sql;
        if (readBySql != (kept.reach == Reach::Sql))
            return readBySql;
        if (read.rowId != kept.rowId)
            return read.rowId > kept.rowId;
        return read.reach < kept.reach;
    }

    // Whether the key at the end of a path is one that the file stores as a key of its own.
    enum class Stored { kInFile, kOnlyAsAPath };

    // Keys keep the class and spelling that were read first. Each part of a path makes a key, and
    // so a path of many parts makes keys whose memory grows as the square of its length; a path
    // whose keys the memory left for keys cannot take is not kept. A key that the file stores is
    // bounded by the file, and takes nothing from what is left. Gives whether it is kept.
    bool AddKeys(std::string_view path, const std::string& keyClass, Stored stored)
    {
        const std::vector<std::string_view> keys = KeysDownTo(path);
        // Those that are known come first, since a key that is known has its parents.
        const auto known = std::ranges::find_if(
            keys, [&](std::string_view key) { return !m_keys.contains(Folded(key)); });
        const auto drawn =
            stored == Stored::kInFile && known != keys.end() ? keys.end() - 1 : keys.end();
        std::uintmax_t memory = 0;
        for (auto key = known; key < drawn; ++key)
            memory += kKeyMemory + 2 * key->size() + keyClass.size();
        if (memory > m_keyMemoryLeft)
            return false;
        m_keyMemoryLeft -= memory;
        for (auto key = known; key != keys.end(); ++key)
            m_keys.try_emplace(Folded(*key), SalvagedKey{std::string(*key), keyClass});
        return true;
    }

    const std::chrono::steady_clock::time_point m_deadline;
    std::unique_ptr<Database> m_database;
    std::optional<std::vector<PageRow>> m_pageRows;
    std::map<std::string, SalvagedKey> m_keys;
    std::uintmax_t m_keyMemoryLeft; // for those to be added
    std::map<std::pair<std::string, std::string>, Row> m_values;
    std::set<RowId> m_rowsRead;
    bool m_tableIsWhole = false; // every way of SQLite read it to its end, and they agree
};

} // namespace

Salvage SalvageFrom(const std::filesystem::path& file)
{
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    Salvager salvager(std::chrono::steady_clock::now() + kLongestSalvage, unknown ? 0 : size);
    bool whole = true;
    try {
        try {
            salvager.Open(file);
            // Each way stops at the first damage that it meets, from one end or the other.
            salvager.ReadKeys("SELECT path, class FROM keys ORDER BY path");
            salvager.ReadKeys("SELECT path, class FROM keys ORDER BY path DESC");
            salvager.ReadValues(file);
        } catch (const StoreError& error) {
            ThrowIfTheSystemFailed(error);
            // The file does not open as a database.
            salvager.ReadLeafPages(file);
        }
    } catch (const std::bad_alloc&) {
        // What the way that ran out held is freed, and what the others read is kept.
        whole = false;
    }
    Salvage salvage = salvager.Take();
    salvage.whole = salvage.whole && whole;
    return salvage;
}

} // namespace platform
