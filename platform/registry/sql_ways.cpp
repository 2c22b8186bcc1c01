#include "platform/registry/sql_ways.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <new>

namespace platform {
namespace {

constexpr RowId kLastRowId = std::numeric_limits<RowId>::max();
// SQLite numbers the rows that it makes from 1.
constexpr RowId kFirstRowId = 1;

// Far more than a registry of this size takes to read by any one way, and short enough to wait for
// when a damaged file leads its reader round in circles.
constexpr std::chrono::seconds kTimeOfEachWay{3};
// Each row of a key or a value takes more of a page than this, with its cell's pointer, and so does
// each entry of the index, so that a way that gives more rows than the file can hold at this size
// goes round a tree whose pages repeat a child.
constexpr std::uintmax_t kLeastBytesOfARow = 8;
constexpr int kRowsTriedOneByOne = 64;
// Far more numbers than a damaged page spans, even in a file of old, whose rows took a new number
// at each write.
constexpr RowId kMostRowsLookedUp = 1 << 20;

constexpr const char* kKeysByPath = "SELECT path, class FROM keys ORDER BY path";
constexpr const char* kKeysByPathBackwards = "SELECT path, class FROM keys ORDER BY path DESC";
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

// Damage ends only one way of reading, and so does the end of its time. Memory that SQLite could
// not have ends the salvage as any other lack of memory does.
void ThrowUnlessItEndsAWay(const StoreError& error)
{
    if (error.Kind() == Failure::NoMemory)
        throw std::bad_alloc();
    if (error.Kind() != Failure::Damage && error.Kind() != Failure::PastDeadline)
        throw error;
}

} // namespace

std::unique_ptr<SqlWays> SqlWays::Open(const std::filesystem::path& file, std::uintmax_t fileSize,
                                       ValueSink onValue)
{
    try {
        auto database = std::make_unique<Database>(file, Database::Access::ReadOnly);
        // Without it, a file shorter than its header says is not read at all.
        database->Execute("PRAGMA writable_schema = ON");
        return std::make_unique<SqlWays>(std::move(database), fileSize, std::move(onValue));
    } catch (const StoreError& error) {
        ThrowUnlessItEndsAWay(error);
        return nullptr;
    }
}

SqlWays::SqlWays(std::unique_ptr<Database> database, std::uintmax_t fileSize, ValueSink onValue)
    : m_database(std::move(database)), m_mostRows(fileSize / kLeastBytesOfARow + 1),
      m_onValue(std::move(onValue))
{
}

SqlWays::~SqlWays() = default;

template <class Way>
auto SqlWays::WithinItsTime(const Way& way)
{
    m_database->SetDeadline(std::chrono::steady_clock::now() + kTimeOfEachWay);
    struct NotedAtTheEnd {
        SqlWays& ways;
        ~NotedAtTheEnd() { ways.m_ranOutOfTime |= ways.m_database->IsPastDeadline(); }
    } noted{*this};
    return way();
}

void SqlWays::ReadKeys(const KeySink& onKey)
{
    // Each order stops at the first damage that it meets, from one end or the other.
    for (const char* sql : {kKeysByPath, kKeysByPathBackwards})
        WithinItsTime([&] { ReadKeysBy(sql, onKey); });
}

void SqlWays::ReadKeysBy(const char* sql, const KeySink& onKey)
{
    try {
        std::uint64_t rowsLeft = m_mostRows;
        for (Statement rows = m_database->Query(sql); rowsLeft > 0 && rows.NextRow(); --rowsLeft) {
            if (rows.IsText(0))
                onKey(rows.Text(0), rows.IsText(1) ? rows.Text(1) : "");
        }
    } catch (const StoreError& error) {
        ThrowUnlessItEndsAWay(error);
    }
}

// An inner page's keys steer a seek, not the order of its children, so that going through the
// table can pass over whole leaves unseen, and a damaged page can end any way early without an
// error. So every way is taken each time. The index of the names leads to rows beyond a damaged
// page of the table, and a look-up of each row by its number finds those between two damaged pages
// that the walk noticed. Where the table cannot be entered from any row, looking its rows up one by
// one would fail as often, and the pages give what its leaves hold.
void SqlWays::WalkTable()
{
    m_passedOver = WithinItsTime([&] { return WalkFromTheFirstRow(); });
    m_reach.walked = m_rowsRead;
    m_reach.walkedToTheEnd = m_passedOver.empty();
}

SqlReach SqlWays::ReadTheOtherWays()
{
    const bool enteredNowhere = !m_passedOver.empty() &&
                                m_passedOver.front().first == kFirstRowId &&
                                !m_passedOver.front().last;
    if (!enteredNowhere) {
        m_reach.indexedToTheEnd = true;
        for (const char* sql : {kRowsByName, kRowsByNameBackwards}) {
            m_reach.indexedToTheEnd &=
                WithinItsTime([&] { return ReadThroughIndex(sql, m_reach.indexed); });
        }
        if (!m_passedOver.empty() &&
            (!m_reach.indexedToTheEnd || !std::ranges::includes(m_reach.indexed, m_rowsRead)))
            WithinItsTime([&] { LookUpEachRowIn(m_passedOver); });
    }
    m_reach.read = std::move(m_rowsRead);
    return std::move(m_reach);
}

// Gives the spans that it passed over, from where reading failed to where it started again. Past
// the rows that the file can hold, the rest is passed over.
std::vector<SqlWays::Span> SqlWays::WalkFromTheFirstRow()
{
    m_walkRowsLeft = m_mostRows;
    std::vector<Span> passedOver;
    for (auto failed = WalkFrom(kFirstRowId); failed;) {
        const auto next = m_walkRowsLeft > 0 ? NextReadableStart(*failed) : std::nullopt;
        passedOver.push_back({*failed, next ? std::optional(*next - 1) : std::nullopt});
        if (!next)
            break;
        failed = WalkFrom(*next);
    }
    return passedOver;
}

// Gives where reading failed, or nothing once every row is read. A damaged page can give rows out
// of their order, which must not lead back to where reading has been.
std::optional<RowId> SqlWays::WalkFrom(RowId first)
{
    RowId failsAt = first;
    try {
        for (Statement rows = m_database->Query(kValuesFrom, {first}); rows.NextRow();) {
            if (m_walkRowsLeft == 0)
                return failsAt;
            --m_walkRowsLeft;
            const RowId rowId = rows.Integer(0);
            Take(rows);
            if (rowId == kLastRowId)
                break;
            failsAt = std::max(failsAt, rowId + 1);
        }
        return std::nullopt;
    } catch (const StoreError& error) {
        ThrowUnlessItEndsAWay(error);
        return failsAt;
    }
}

// Where reading from the rows on can start again, close after the damage: the next few rows are
// tried one by one, and beyond them a start is sought further and further ahead, and then back
// towards the damage. Rows that this passes over are found by their numbers.
std::optional<RowId> SqlWays::NextReadableStart(RowId unreadable)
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

bool SqlWays::CanReadFrom(RowId first)
{
    try {
        m_database->Query(kFirstValueFrom, {first}).NextRow();
        return true;
    } catch (const StoreError& error) {
        ThrowUnlessItEndsAWay(error);
        return false;
    }
}

// Gives whether the index was read to its end. Its entries are held before their rows are looked
// up, and no more of them than the file can hold.
bool SqlWays::ReadThroughIndex(const char* sql, std::set<RowId>& indexed)
{
    std::vector<RowId> rowIds;
    bool toTheEnd = true;
    try {
        for (Statement rows = m_database->Query(sql); rows.NextRow();) {
            if (rowIds.size() == m_mostRows) {
                toTheEnd = false;
                break;
            }
            rowIds.push_back(rows.Integer(0));
        }
    } catch (const StoreError& error) {
        ThrowUnlessItEndsAWay(error);
        toTheEnd = false;
    }
    for (const RowId rowId : rowIds) {
        indexed.insert(rowId);
        ReadValue(rowId);
    }
    return toTheEnd;
}

void SqlWays::LookUpEachRowIn(const std::vector<Span>& spans)
{
    const RowId highest = HighestRowId();
    RowId lookUpsLeft = kMostRowsLookedUp;
    for (const Span& span : spans) {
        const RowId last = std::min(span.last.value_or(highest), highest);
        const RowId count = last < span.first ? 0 : std::min(last - span.first + 1, lookUpsLeft);
        for (RowId offset = 0; offset < count && !m_database->IsPastDeadline(); ++offset)
            ReadValue(span.first + offset);
        lookUpsLeft -= count;
    }
}

RowId SqlWays::HighestRowId()
{
    RowId highest = m_rowsRead.empty() ? 0 : *m_rowsRead.rbegin();
    try {
        Statement row = m_database->Query("SELECT max(rowid) FROM key_values");
        if (row.NextRow() && row.IsInteger(0))
            highest = std::max(highest, row.Integer(0));
    } catch (const StoreError& error) {
        ThrowUnlessItEndsAWay(error);
    }
    return highest;
}

void SqlWays::ReadValue(RowId rowId)
{
    if (m_rowsRead.contains(rowId))
        return;
    try {
        Statement row = m_database->Query(kValueAt, {rowId});
        if (row.NextRow())
            Take(row);
    } catch (const StoreError& error) {
        ThrowUnlessItEndsAWay(error);
    }
}

void SqlWays::Take(const Statement& row)
{
    m_rowsRead.insert(row.Integer(0));
    if (row.IsText(1) && row.IsText(2) && row.IsInteger(3) && row.IsBytes(4))
        m_onValue({row.Integer(0), row.Text(1), row.Text(2), row.Integer(3), row.Bytes(4)});
}

} // namespace platform
