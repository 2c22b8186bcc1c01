#include "platform/registry/salvage.h"

#include "platform/registry/key_paths.h"
#include "platform/registry/page_scan.h"
#include "platform/registry/salvage_rule.h"
#include "platform/registry/sql_ways.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>

namespace platform {
namespace {

// Far more than the pages of a registry of this size take to read, as for each way by SQL.
constexpr std::chrono::seconds kTimeOfThePages{3};
// Of what the keys are held in, a key's path twice, as spelt and folded, its class and what holds
// them counted. Each key of a file is stored in it with its path and class, and with values of
// its own, so that a file's own keys take far less; those of a registry file take less than the
// least given.
constexpr std::uintmax_t kKeyMemoryPerFileByte = 4;
constexpr std::uintmax_t kLeastKeyMemory = 1 << 20;
constexpr std::uintmax_t kKeyMemory = sizeof(SalvagedKey) + sizeof(std::string) + 4 * sizeof(void*);

// The keys and values kept of every copy that the ways reach, each value's copy chosen by the rule.
class SalvagedRows {
public:
    void BoundKeysBy(std::uintmax_t fileSize)
    {
        m_keyMemoryLeft = kLeastKeyMemory + kKeyMemoryPerFileByte * fileSize;
    }

    void AddKey(const std::string& path, const std::string& keyClass)
    {
        if (IsKeyPath(path))
            AddKeys(path, keyClass, Stored::kInFile);
    }

    void AddValue(CopyOfRow copy, const std::string& path, const std::string& name,
                  std::int64_t type, std::vector<BYTE> data)
    {
        if (!IsKeyPath(path) || type < 0 || type > std::numeric_limits<DWORD>::max())
            return;

        std::string key = Folded(path);
        // A key that is known has its parents.
        if (!m_keys.contains(key) && !AddKeys(path, "", Stored::kOnlyAsAPath))
            return;
        Copy read{copy, {name, {static_cast<DWORD>(type), std::move(data)}}};
        // Which takes nothing from what it is given when the value is there.
        const auto [kept, isNew] =
            m_values.try_emplace({std::move(key), Folded(name)}, std::move(read));
        if (!isNew && Supersedes(read.copy, kept->second.copy))
            kept->second = std::move(read);
    }

    // Each is given up as it is added, so that memory that runs out while they are added still
    // leaves those added before.
    void AddLeafRows(std::vector<PageRow>& rows, const std::set<RowId>& readBySql)
    {
        for (PageRow& row : rows) {
            if (!readBySql.contains(row.rowId))
                AddValue({row.rowId, row.onNamedLeaf ? Reach::NamedLeaf : Reach::LoneLeaf},
                         row.path, row.name, row.type, std::move(row.data));
            row = {};
        }
    }

    // What was kept is given up as it is taken.
    Salvage Take()
    {
        Salvage salvage;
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
    struct Copy {
        CopyOfRow copy;
        NamedValue named;
    };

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

    std::map<std::string, SalvagedKey> m_keys;
    std::uintmax_t m_keyMemoryLeft = 0; // for those to be added
    std::map<std::pair<std::string, std::string>, Copy> m_values;
};

// Where SQLite cannot open the file, or would read each page where a page of the size that the
// header claims lies, the pages alone are read. They are read after going through the table, so
// that memory that runs out on them leaves what it read. A row that SQL read is the one in the
// tree, and a copy on the pages with its number is that row again or one that the tree no longer
// holds. Gives whether every way ended within its time.
bool ReadInto(SalvagedRows& salvaged, const std::filesystem::path& file)
{
    const auto pagesDeadline = [] { return std::chrono::steady_clock::now() + kTimeOfThePages; };
    LeafPages pages(file, pagesDeadline());
    salvaged.BoundKeysBy(pages.FileSize());
    std::unique_ptr<SqlWays> ways;
    if (pages.HeaderPageSizeHolds()) {
        ways = SqlWays::Open(file, pages.FileSize(), [&](ValueRow row) {
            salvaged.AddValue({row.rowId, Reach::Sql}, row.path, row.name, row.type,
                              std::move(row.data));
        });
    }
    if (ways) {
        ways->ReadKeys([&](const std::string& path, const std::string& keyClass) {
            salvaged.AddKey(path, keyClass);
        });
        ways->WalkTable();
    }
    LeafRows leaves = pages.Rows(pagesDeadline());
    const SqlReach reach = ways ? ways->ReadTheOtherWays() : SqlReach{};
    if (!ReachedEveryRow(reach, leaves.rows))
        salvaged.AddLeafRows(leaves.rows, reach.read);
    return !leaves.ranOutOfTime && !(ways && ways->RanOutOfTime());
}

} // namespace

Salvage SalvageFrom(const std::filesystem::path& file)
{
    SalvagedRows salvaged;
    std::optional<Failure> cutShort;
    try {
        if (!ReadInto(salvaged, file))
            cutShort = Failure::PastDeadline;
    } catch (const std::bad_alloc&) {
        // What the way that ran out held is freed, and what the others read is kept.
        cutShort = Failure::NoMemory;
    }
    Salvage salvage = salvaged.Take();
    salvage.cutShort = cutShort;
    return salvage;
}

} // namespace platform
