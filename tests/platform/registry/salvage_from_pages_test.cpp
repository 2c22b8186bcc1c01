#include "platform/kernel/text.h"
#include "platform/registry.h"
#include "platform/registry/database.h"
#include "tests/platform/registry/failing_reads.h"
#include "tests/platform/registry/in_a_child.h"
#include "tests/platform/registry/registry_pages.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;

using ValueSet = std::map<std::pair<std::u16string, std::u16string>, std::string>;

constexpr std::size_t kFirstFreeTrunkAt = 32;
constexpr char kTableInterior = 0x05;
constexpr std::size_t kInteriorHeaderSize = 12;
constexpr char kTableLeaf = 0x0D;

std::string ContentOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Write(const fs::path& file, const std::string& content)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

std::size_t Number(const std::string& file, std::size_t at, std::size_t size)
{
    std::size_t number = 0;
    for (std::size_t byte = at; byte < at + size; ++byte)
        number = number << 8 | static_cast<unsigned char>(file[byte]);
    return number;
}

std::size_t CellsOn(const std::string& file, std::size_t page)
{
    return Number(file, PageStart(page) + 3, 2);
}

std::string PageOf(const std::string& file, std::size_t page)
{
    return file.substr(PageStart(page), kPageSize);
}

// The leaves that the free list names and that still list cells, as SQLite leaves them where it is
// built not to clear what it frees.
std::vector<std::size_t> FreeLeavesWithCells(const std::string& file)
{
    std::vector<std::size_t> leaves;
    for (std::size_t trunk = Number(file, kFirstFreeTrunkAt, 4); trunk != 0;
         trunk = Number(file, PageStart(trunk), 4)) {
        for (std::size_t listed = 0; listed < Number(file, PageStart(trunk) + 4, 4); ++listed) {
            const std::size_t leaf = Number(file, PageStart(trunk) + 8 + 4 * listed, 4);
            if (file[PageStart(leaf)] == kTableLeaf && CellsOn(file, leaf) > 0)
                leaves.push_back(leaf);
        }
    }
    return leaves;
}

std::string NameOf(const ValueSet::key_type& name)
{
    return platform::ToUtf8(name.first + u"\\" + name.second);
}

// Value by value, naming those lost and those whose data differs.
void ExpectSame(const ValueSet& kept, const ValueSet& expected)
{
    std::vector<std::string> lost;
    std::vector<std::string> changed;
    for (const auto& [name, data] : expected) {
        if (!kept.contains(name))
            lost.push_back(NameOf(name));
        else if (kept.at(name) != data)
            changed.push_back(NameOf(name));
    }
    EXPECT_THAT(lost, testing::IsEmpty());
    EXPECT_THAT(changed, testing::IsEmpty());
}

class SalvageFromPages : public testing::Test {
protected:
    SalvageFromPages() { Restart(); }

    void Restart() { m_device.emplace(TestDeviceOptions{.dataFolder = m_folder.Path()}); }
    fs::path File(const std::string& suffix = "") const
    {
        return m_folder.Path() / ("registry.db" + suffix);
    }

    // Each run of values of one key is written as one.
    static void StoreAll(const std::vector<StoredValue>& values)
    {
        for (auto run = values.begin(); run != values.end();) {
            HKEY key = nullptr;
            ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, run->path.c_str(), 0, u"appData",
                                      REG_OPTION_NON_VOLATILE, 0, nullptr, &key, nullptr),
                      ERROR_SUCCESS);
            const std::u16string& path = run->path;
            for (; run != values.end() && run->path == path; ++run) {
                ASSERT_EQ(RegSetValueExW(key, run->name.c_str(), 0, REG_BINARY, run->data.data(),
                                         run->data.size()),
                          ERROR_SUCCESS);
            }
            ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        }
    }

    static ValueSet Expected(const std::vector<StoredValue>& values)
    {
        ValueSet expected;
        for (const StoredValue& value : values)
            expected[{value.path, value.name}] = value.data;
        return expected;
    }

    static ValueSet Kept(const std::vector<StoredValue>& values)
    {
        ValueSet kept;
        for (const StoredValue& value : values) {
            if (auto data = Get(value))
                kept[{value.path, value.name}] = *data;
        }
        return kept;
    }

    // With the registry closed.
    std::string StoreAndClose(const std::vector<StoredValue>& values)
    {
        StoreAll(values);
        m_device.reset();
        return ContentOf(File());
    }

    // A start on the damaged file, which gives up every value, is set aside as it is, and is
    // said in one line.
    void ExpectEveryValueKeptFrom(const std::string& damaged,
                                  const std::vector<StoredValue>& values)
    {
        Restart();
        testing::internal::CaptureStderr();
        ExpectSame(Kept(values), Expected(values));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said,
                    testing::HasSubstr(" keeps the " + std::to_string(values.size()) + " values"));
        EXPECT_TRUE(ContentOf(File(".damaged-1")) == damaged);
    }

    TemporaryFolder m_folder;
    std::optional<TestDevice> m_device;
};

// A case's name, as a test's name may be spelt.
template <class Case>
std::string NameOfCase(const testing::TestParamInfo<Case>& tested)
{
    std::string name = tested.param.name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

struct LostTableCase {
    const char* name;
    std::function<void(std::string& file, std::size_t valuesRoot)> damage;
    int pageSize = kPageSize;
};

void DamagePageSize(std::string& file, std::size_t)
{
    file[16] = 0x12;
    file[17] = 0x34;
}

// Of a sound file; the header's 1 stands for 65536.
std::function<void(std::string&, std::size_t)> ClaimingPagesOf(std::size_t claimed)
{
    return [claimed](std::string& file, std::size_t) {
        const std::size_t inHeader = claimed == 65536 ? 1 : claimed;
        file[16] = static_cast<char>(inHeader >> 8);
        file[17] = static_cast<char>(inHeader & 0xFF);
    };
}

const LostTableCase kLostTableCases[] = {
    {"the values' root",
     [](std::string& file, std::size_t root) { Scribble(file, PageStart(root), kPageSize, 11); }},
    // The cells lie at the end of the page.
    {"the schema",
     [](std::string& file, std::size_t) { Scribble(file, kPageSize / 2, kPageSize / 2, 12); }},
    {"the header's page size", DamagePageSize},
    {"the header's page size and reserved bytes",
     [](std::string& file, std::size_t root) {
         DamagePageSize(file, root);
         file[20] = 15;
     }},
    // As SQLite made them by default before.
    {"the header's page size, of pages of 1024 bytes", DamagePageSize, 1024},
    {"the header's first bytes", [](std::string& file, std::size_t) { Scribble(file, 0, 16, 5); }},
    // Going through the table from its first row then ends early without an error.
    {"the second half of the values' root, as a torn write leaves it",
     [](std::string& file, std::size_t root) {
         std::fill_n(file.begin() + PageStart(root) + kPageSize / 2, kPageSize / 2, '\0');
     }},
    {"a header that claims pages of 1024 bytes", ClaimingPagesOf(1024)},
    {"a header that claims pages of 2048 bytes", ClaimingPagesOf(2048)},
    {"a header that claims pages of 8192 bytes", ClaimingPagesOf(8192)},
    {"a header that claims pages of 65536 bytes", ClaimingPagesOf(65536)},
    {"the values' root and the header's reserved bytes",
     [](std::string& file, std::size_t root) {
         Scribble(file, PageStart(root), kPageSize, 16);
         file[20] = 8;
     }},
};

class LostValuesTable : public SalvageFromPages,
                        public testing::WithParamInterface<LostTableCase> {};

TEST_P(LostValuesTable, KeepsEveryRecordThatTheLeavesHold)
{
    const std::vector<StoredValue> values = ProgramLikeValues();
    std::string file = StoreAndClose(values);
    ASSERT_GE(LeavesOfValues(file).size(), 5);
    if (GetParam().pageSize != kPageSize) {
        platform::Database database(File());
        database.Execute(("PRAGMA page_size = " + std::to_string(GetParam().pageSize)).c_str());
        database.Execute("VACUUM");
        file = ContentOf(File());
    }
    GetParam().damage(file, RootPageOf(File(), "key_values"));
    Write(File(), file);

    ExpectEveryValueKeptFrom(file, values);
}

INSTANTIATE_TEST_SUITE_P(Damage, LostValuesTable, testing::ValuesIn(kLostTableCases),
                         NameOfCase<LostTableCase>);

struct CraftedFileCase {
    const char* name;
    std::function<void(const fs::path& file)> craft;
};

void EmptyAsALeaf(std::string& file, std::size_t page, char kind)
{
    const char empty[] = {kind, 0, 0, 0, 0, 0x10, 0, 0};
    std::copy(std::begin(empty), std::end(empty), file.begin() + PageStart(page));
}

// Files that read as whole, or as short of memory, where only their pages hold the values.
const CraftedFileCase kMisleadingFiles[] = {
    {"the values' root and their index's root, emptied alike",
     [](const fs::path& path) {
         std::string file = ContentOf(path);
         EmptyAsALeaf(file, RootPageOf(path, "key_values"), kTableLeaf);
         EmptyAsALeaf(file, RootPageOf(path, "sqlite_autoindex_key_values_1"), 0x0A);
         Write(path, file);
     }},
    {"a fault of the check that holds a lack of memory in a name of the file",
     [](const fs::path& path) {
         {
             platform::Database database(path);
             database.Execute("CREATE TABLE note (x)");
             database.Execute("INSERT INTO note VALUES (NULL)");
             database.Execute("PRAGMA writable_schema = ON");
             database.Execute("UPDATE sqlite_master SET sql = 'CREATE TABLE note (\"x\nPage 5: "
                              "unable to get the page. error code=7\" NOT NULL)' "
                              "WHERE name = 'note'");
         }
         std::string file = ContentOf(path);
         EmptyAsALeaf(file, RootPageOf(path, "key_values"), kTableLeaf);
         Write(path, file);
     }},
    {"thirty thousand keys of one part, with their values' index lost",
     [](const fs::path& path) {
         {
             platform::Database database(path);
             database.Execute("BEGIN");
             for (int key = 0; key < 30'000; ++key) {
                 std::string keyPath = std::to_string(key);
                 keyPath.append(1, '\\');
                 database.Execute("INSERT INTO keys VALUES (?, '')", {keyPath});
             }
             database.Execute("COMMIT");
         }
         std::string file = ContentOf(path);
         const std::size_t index = RootPageOf(path, "sqlite_autoindex_key_values_1");
         std::fill_n(file.begin() + PageStart(index) + kPageSize / 2, kPageSize / 2, '\0');
         Write(path, file);
     }},
};

class MisleadingFile : public SalvageFromPages,
                       public testing::WithParamInterface<CraftedFileCase> {};

TEST_P(MisleadingFile, GivesUpEveryValueThatItsPagesHold)
{
    const std::vector<StoredValue> values = ProgramLikeValues();
    StoreAndClose(values);
    GetParam().craft(File());
    const std::string file = ContentOf(File());

    ExpectEveryValueKeptFrom(file, values);
}

INSTANTIATE_TEST_SUITE_P(Crafted, MisleadingFile, testing::ValuesIn(kMisleadingFiles),
                         NameOfCase<CraftedFileCase>);

std::vector<StoredValue> ValuesOfOneKey(const std::u16string& key, int count, std::size_t size,
                                        char filler)
{
    std::vector<StoredValue> values;
    for (int value = 0; value < count; ++value) {
        const std::string number = std::to_string(value);
        values.push_back({key, platform::FromUtf8("v" + number),
                          number + std::string(size - number.size(), filler)});
    }
    return values;
}

// Enough for two levels of inner pages, with rows written after some that were deleted and so
// moved to other leaves, and then written again: a page that was freed still holds their first
// copies, and others of rows that are gone.
TEST_F(SalvageFromPages, BelowADamagedInnerPageKeepsTheLeavesRowsAndWhatSqlReachesAsItIs)
{
    const std::vector<StoredValue> many = ValuesOfOneKey(u"Software\\Game\\many", 3000, 1000, 'm');
    const std::vector<StoredValue> gone = ValuesOfOneKey(u"Software\\Game\\gone", 40, 300, 'g');
    std::vector<StoredValue> late = ValuesOfOneKey(u"Software\\Game\\late", 40, 300, 'l');
    for (const auto& values : {many, gone, late})
        StoreAll(values);
    m_device.reset();
    // As SQLite deletes where it is built not to clear what it frees.
    {
        platform::Database database(File());
        database.Execute("PRAGMA secure_delete = OFF");
        database.Execute("DELETE FROM key_values WHERE path = 'Software\\Game\\gone\\'");
        database.Execute("DELETE FROM keys WHERE path = 'Software\\Game\\gone\\'");
    }
    Restart();
    for (StoredValue& value : late)
        std::ranges::replace(value.data, 'l', 'n');
    StoreAll(late);
    m_device.reset();

    const std::string sound = ContentOf(File());
    const std::vector<std::size_t> freeLeaves = FreeLeavesWithCells(sound);
    const auto anyFreeLeafHolds = [&](const std::string& data) {
        return std::ranges::any_of(freeLeaves, [&](std::size_t leaf) {
            return PageOf(sound, leaf).find(data) != std::string::npos;
        });
    };
    ASSERT_TRUE(anyFreeLeafHolds(gone.back().data));
    ASSERT_TRUE(anyFreeLeafHolds(std::string(200, 'l')));
    const std::size_t root = RootPageOf(File(), "key_values");
    const std::size_t firstCell = Number(sound, PageStart(root) + kInteriorHeaderSize, 2);
    const std::size_t inner = Number(sound, PageStart(root) + firstCell, 4);
    ASSERT_EQ(sound[PageStart(inner)], kTableInterior);
    ASSERT_GT(CellsOn(sound, inner), 100);

    // Cut short before the last page that the first trunk names, but after a free leaf with cells.
    const std::size_t trunk = Number(sound, kFirstFreeTrunkAt, 4);
    std::size_t lastListed = 0;
    for (std::size_t leaf = 0; leaf < Number(sound, PageStart(trunk) + 4, 4); ++leaf)
        lastListed = std::max(lastListed, Number(sound, PageStart(trunk) + 8 + 4 * leaf, 4));
    ASSERT_LT(*std::ranges::min_element(freeLeaves), lastListed);
    ASSERT_LT(trunk, lastListed);

    std::vector<StoredValue> kept = many;
    kept.insert(kept.end(), late.begin(), late.end());
    // Where the inner page is whole, SQL reaches every row, which the pages cannot add to.
    enum class FreeList { kWhole, kLost, kPastTheEnd, kLostAlone };
    for (const FreeList freeList :
         {FreeList::kWhole, FreeList::kLost, FreeList::kPastTheEnd, FreeList::kLostAlone}) {
        SCOPED_TRACE(freeList == FreeList::kWhole        ? "with the free list"
                     : freeList == FreeList::kLost       ? "with the free list lost"
                     : freeList == FreeList::kPastTheEnd ? "with the file cut short"
                                                         : "with only the free list lost");
        std::string file = sound;
        if (freeList != FreeList::kLostAlone)
            Scribble(file, PageStart(inner), kPageSize, 13);
        if (freeList == FreeList::kLost || freeList == FreeList::kLostAlone)
            std::fill_n(file.begin() + kFirstFreeTrunkAt, 8, '\0');
        if (freeList == FreeList::kPastTheEnd)
            file.resize(PageStart(lastListed));
        Write(File(), file);

        Restart();
        testing::internal::CaptureStderr();
        if (freeList != FreeList::kPastTheEnd)
            ExpectSame(Kept(kept), Expected(kept));
        testing::internal::GetCapturedStderr();
        if (freeList != FreeList::kLost) {
            EXPECT_EQ(Kept(gone), ValueSet{});
        }
        m_device.reset();
        fs::remove(File(".damaged-1"));
    }
}

// As SQLite deletes and writes again where it is built not to clear what it frees, so that the
// leaves freed hold the deleted values and the first copies of those written again. With the
// values' root lost, no inner page tells a live leaf from a freed one.
TEST_F(SalvageFromPages, FreedLeavesWhoseListLostItsHeadGiveNoDeletedValueAndNoOlderCopy)
{
    const std::vector<StoredValue> gone = ValuesOfOneKey(u"Software\\Game\\gone", 40, 300, 'g');
    std::vector<StoredValue> rewritten =
        ValuesOfOneKey(u"Software\\Game\\rewritten", 360, 300, 'l');
    StoreAll(gone);
    StoreAll(rewritten);
    m_device.reset();
    {
        platform::Database database(File());
        database.Execute("PRAGMA secure_delete = OFF");
        database.Execute("DELETE FROM key_values WHERE path = 'Software\\Game\\gone\\'");
        database.Execute("DELETE FROM keys WHERE path = 'Software\\Game\\gone\\'");
        database.Execute("UPDATE key_values SET data = CAST(replace(CAST(data AS TEXT), 'l', 'n') "
                         "AS BLOB)");
    }
    for (StoredValue& value : rewritten)
        std::ranges::replace(value.data, 'l', 'n');
    std::string file = ContentOf(File());
    const std::vector<std::size_t> freeLeaves = FreeLeavesWithCells(file);
    const auto anyFreeLeafHolds = [&](const std::string& data) {
        return std::ranges::any_of(freeLeaves, [&](std::size_t leaf) {
            return PageOf(file, leaf).find(data) != std::string::npos;
        });
    };
    ASSERT_TRUE(std::ranges::any_of(
        gone, [&](const StoredValue& value) { return anyFreeLeafHolds(value.data); }));
    ASSERT_TRUE(anyFreeLeafHolds(std::string(200, 'l')));

    Scribble(file, PageStart(RootPageOf(File(), "key_values")), kPageSize, 18);
    std::fill_n(file.begin() + kFirstFreeTrunkAt, 8, '\0');
    Write(File(), file);
    Restart();
    testing::internal::CaptureStderr();
    ExpectSame(Kept(rewritten), Expected(rewritten));
    EXPECT_EQ(Kept(gone), ValueSet{});
    testing::internal::GetCapturedStderr();
}

struct CraftedCase {
    const char* name;
    // Gives how many values it takes away.
    std::function<std::size_t(std::string& file)> craft;
};

// An overflow page whose content is all of the byte; nothing where there is not exactly one.
std::optional<std::size_t> OverflowPageOf(const std::string& file, char filler)
{
    const std::string full(kPageSize - 4, filler);
    std::optional<std::size_t> found;
    for (std::size_t page = 2; PageStart(page + 1) <= file.size(); ++page) {
        if (PageOf(file, page).substr(4) == full) {
            if (found)
                return std::nullopt;
            found = page;
        }
    }
    return found;
}

void SetNumber(std::string& file, std::size_t at, std::size_t size, std::size_t number)
{
    for (std::size_t byte = at + size; byte-- > at; number >>= 8)
        file[byte] = static_cast<char>(number & 0xFF);
}

// A value that fills two overflow pages, the first and the last with bytes of their own.
constexpr char kFirstOverflowFiller = 'Q';
constexpr char kLastOverflowFiller = 'R';
const std::string kLongData = std::string(10'000 - kPageSize + 4, kFirstOverflowFiller) +
                              std::string(kPageSize - 4, kLastOverflowFiller);

const CraftedCase kCraftedCases[] = {
    {"an overflow chain that leads back",
     [](std::string& file) -> std::size_t {
         const std::size_t first = OverflowPageOf(file, kFirstOverflowFiller).value();
         SetNumber(file, PageStart(first), 4, first);
         return 1;
     }},
    {"an overflow page beyond the file",
     [](std::string& file) -> std::size_t {
         const std::size_t first = OverflowPageOf(file, kFirstOverflowFiller).value();
         SetNumber(file, PageStart(first), 4, 0xFFFFFFFF);
         return 1;
     }},
    {"cells beyond their page",
     [](std::string& file) {
         const std::size_t leaf = FullestLeafOfValues(file);
         const std::size_t cells = CellsOn(file, leaf);
         for (std::size_t cell = 0; cell < cells; ++cell)
             SetNumber(file, PageStart(leaf) + 8 + 2 * cell, 2, 0xFFFF - cell);
         return cells;
     }},
    {"more cells than a page holds",
     [](std::string& file) {
         const std::size_t leaf = FullestLeafOfValues(file);
         const std::size_t cells = CellsOn(file, leaf);
         SetNumber(file, PageStart(leaf) + 3, 2, 0xFFFF);
         return cells;
     }},
    {"a free list that leads back",
     [](std::string& file) -> std::size_t {
         const std::size_t trunk = Number(file, kFirstFreeTrunkAt, 4);
         if (trunk == 0)
             return 0;
         SetNumber(file, PageStart(trunk), 4, trunk);
         return 0;
     }},
};

class CraftedFile : public SalvageFromPages, public testing::WithParamInterface<CraftedCase> {};

// The values' root is lost, so that only the pages are read.
TEST_P(CraftedFile, EndsSoonKeepingOnlyWhatItHoldsWhole)
{
    std::vector<StoredValue> values = ProgramLikeValues();
    values.push_back({u"Software\\Game\\long", u"data", kLongData});
    StoreAll(values);
    // Leaves a page on the free list.
    ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Game\\gameState9"), ERROR_SUCCESS);
    std::erase_if(values, [](const StoredValue& value) {
        return value.path == u"Software\\Game\\gameState9";
    });
    m_device.reset();
    std::string file = ContentOf(File());
    ASSERT_NE(Number(file, kFirstFreeTrunkAt, 4), 0);
    ASSERT_TRUE(OverflowPageOf(file, kFirstOverflowFiller) &&
                OverflowPageOf(file, kLastOverflowFiller));
    Scribble(file, PageStart(RootPageOf(File(), "key_values")), kPageSize, 14);
    const std::size_t taken = GetParam().craft(file);
    Write(File(), file);

    Restart();
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    const ValueSet kept = Kept(values);
    // A reader that went round in circles would be stopped only after three seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    testing::internal::GetCapturedStderr();
    const ValueSet stored = Expected(values);
    std::vector<std::string> changed;
    for (const auto& [name, data] : kept) {
        if (data != stored.at(name))
            changed.push_back(NameOf(name));
    }
    EXPECT_THAT(changed, testing::IsEmpty());
    EXPECT_EQ(kept.size(), values.size() - taken);
}

INSTANTIATE_TEST_SUITE_P(Craft, CraftedFile, testing::ValuesIn(kCraftedCases),
                         [](const auto& tested) {
                             std::string name = tested.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// Room before the values' leaves, one leaf for each of these, which crafted pages take.
std::vector<StoredValue> FirstFillers()
{
    return ValuesOfOneKey(u"Software\\Game\\filler", 300, 3000, 'f');
}

std::vector<std::size_t> LeavesHolding(const std::string& file, const std::string& data)
{
    std::vector<std::size_t> leaves;
    for (const std::size_t leaf : LeavesOfValues(file)) {
        if (PageOf(file, leaf).find(data) != std::string::npos)
            leaves.push_back(leaf);
    }
    return leaves;
}

// Those of the fillers' leaves that hold one row, and so nothing else.
std::vector<std::size_t> LeavesOfFillersAlone(const std::string& file)
{
    std::vector<std::size_t> leaves = LeavesHolding(file, std::string(2000, 'f'));
    std::erase_if(leaves, [&](std::size_t leaf) {
        const std::string page = PageOf(file, leaf);
        return page.find("Software") != page.rfind("Software");
    });
    return leaves;
}

std::string Varint(std::uint64_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

// A leaf whose pointers all lead to one cell at its end.
std::string LeafOfOneCell(const std::string& cell, std::size_t pointers)
{
    std::string page(kPageSize, '\0');
    const std::size_t at = kPageSize - cell.size();
    page[0] = kTableLeaf;
    SetNumber(page, 3, 2, pointers);
    SetNumber(page, 5, 2, at);
    for (std::size_t pointer = 0; pointer < pointers; ++pointer)
        SetNumber(page, 8 + 2 * pointer, 2, at);
    page.replace(at, cell.size(), cell);
    return page;
}

// Of a value "a\" of bytes of the size, the header, which comes first.
std::string HeaderOfValue(std::uint64_t recordSize)
{
    constexpr std::size_t kHeader = 8; // of the size, four types of which the bytes' takes four
    const std::uint64_t bytes = recordSize - kHeader - 2;
    std::string header = Varint(kHeader) + Varint(13 + 2 * 2) + Varint(13) + Varint(8);
    std::string type = Varint(12 + 2 * bytes);
    header += std::string(4 - type.size(), '\x80') + type; // as four bytes
    return header + "a\\";
}

struct CostlyCase {
    const char* name;
    // Into the file of the values, whose first leaves hold the fillers.
    std::function<void(std::string& file)> craft;
};

const CostlyCase kCostlyCases[] = {
    {"the sound file", nullptr},
    // The cell claims the whole file, and the chain leads through the rest of the crafted pages.
    {"leaves whose cells all lead to one that claims an overflow chain as long as the file",
     [](std::string& file) {
         const std::vector<std::size_t> pages = LeavesOfFillersAlone(file);
         // Of which the leaf holds the least, with a link to the first overflow page.
         constexpr std::size_t kLocal = 489;
         const std::size_t claimed =
             kLocal + (file.size() - kLocal) / (kPageSize - 4) * (kPageSize - 4);
         const std::string header = HeaderOfValue(claimed);
         std::vector<std::size_t> overflow;
         for (std::size_t page = 0; page < pages.size(); ++page) {
             if (page % 2 == 0) {
                 std::string cell = Varint(claimed) + Varint(page + 1) + header;
                 cell.resize(cell.size() + kLocal - header.size(), 'c');
                 cell += std::string(4, '\0');
                 SetNumber(cell, cell.size() - 4, 4, pages[1]);
                 file.replace(PageStart(pages[page]), kPageSize, LeafOfOneCell(cell, 1500));
             } else {
                 overflow.push_back(pages[page]);
             }
         }
         for (std::size_t page = 0; page < overflow.size(); ++page) {
             std::string content(kPageSize, 'o');
             SetNumber(content, 0, 4, page + 1 < overflow.size() ? overflow[page + 1] : 0);
             file.replace(PageStart(overflow[page]), kPageSize, content);
         }
     }},
    // Each record is a value's, but they are one and the same.
    {"leaves added whose pointers all lead to one small record",
     [](std::string& file) {
         const std::string cell = Varint(7) + Varint(1) + Varint(5) + Varint(13 + 2 * 2) +
                                  Varint(13) + Varint(8) + Varint(12) + "a\\";
         const std::string leaf = LeafOfOneCell(cell, (kPageSize - 8 - cell.size()) / 2);
         for (int page = 0; page < 10'000; ++page)
             file += leaf;
     }},
    {"a free list of pages far beyond the file, under a page count kept valid",
     [](std::string& file) {
         const std::size_t first = file.size() / kPageSize + 1;
         constexpr std::size_t kTrunks = 10'000;
         constexpr std::size_t kListed = kPageSize / 4 - 2;
         for (std::size_t trunk = 0; trunk < kTrunks; ++trunk) {
             std::string page(kPageSize, '\0');
             SetNumber(page, 0, 4, trunk + 1 < kTrunks ? first + trunk + 1 : 0);
             SetNumber(page, 4, 4, kListed);
             for (std::size_t listed = 0; listed < kListed; ++listed)
                 SetNumber(page, 8 + 4 * listed, 4, 0x80000000 + trunk * kListed + listed);
             file += page;
         }
         SetNumber(file, kFirstFreeTrunkAt, 4, first);
         SetNumber(file, kFirstFreeTrunkAt + 4, 4, kTrunks * (kListed + 1));
         SetNumber(file, 28, 4, 0xFFFFFFF0);
         file.replace(92, 4, file.substr(24, 4));
     }},
};

struct Start {
    double seconds = 0;
    double peakMiB = 0; // beyond what the process held before
    std::size_t kept = 0;
};

std::string StatusLine(const char* name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name))
            return line;
    }
    return "";
}

double KibibytesIn(const std::string& line)
{
    return std::stod(line.substr(line.find_first_of("0123456789")));
}

class CostlyFile : public SalvageFromPages {
protected:
    // Against the sound file's start.
    // Beside the test's result, for reading the times off a run.
    static void Record(const std::string& name, const Start& start)
    {
        RecordProperty(name, std::to_string(start.seconds) + " s, " +
                                 std::to_string(start.peakMiB) + " MiB");
    }

    static void ExpectNear(const Start& start, const Start& sound,
                           [[maybe_unused]] std::size_t fileSize)
    {
#ifdef __SANITIZE_ADDRESS__ // which slows the reading of a large file, and keeps what is freed
        EXPECT_LT(start.seconds, sound.seconds + 2.5);
#else
        EXPECT_LT(start.seconds, sound.seconds + 1);
        EXPECT_LT(start.peakMiB, sound.peakMiB + 4.0 * fileSize / (1 << 20));
#endif
    }

    // From a process of its own, so that the peak of its memory is that of this start alone.
    static Start MeasuredStart(const fs::path& folder, const std::vector<StoredValue>& values)
    {
        const ChildsRun<Start> run = InAChild([&] {
            // The peak is taken down to what the process holds now.
            if (std::ofstream peak("/proc/self/clear_refs"); !(peak << "5" << std::flush))
                _exit(EXIT_FAILURE);
            const double before = KibibytesIn(StatusLine("VmHWM:"));
            const auto start = std::chrono::steady_clock::now();
            Start measured;
            {
                const TestDevice device(TestDeviceOptions{.dataFolder = folder});
                for (const StoredValue& value : values)
                    measured.kept += Get(value) == value.data;
            }
            measured.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            measured.peakMiB = (KibibytesIn(StatusLine("VmHWM:")) - before) / 1024;
            return measured;
        });
        EXPECT_TRUE(run.gave);
        EXPECT_EQ(run.status, 0);
        return run.given;
    }
};

// The values' root is lost, so that the pages are read. Each start is set beside the sound file's.
TEST_F(CostlyFile, StartsWithinASecondOfTheSoundFileAndWithinAFewTimesItsSizeInMemory)
{
    StoreAll(FirstFillers());
    std::vector<StoredValue> values = ProgramLikeValues();
    values.push_back({u"Software\\Game\\long", u"data", kLongData});
    const std::string sound = StoreAndClose(values);
    ASSERT_GT(LeavesOfFillersAlone(sound).size(), 250);
    ASSERT_LT(LeavesOfFillersAlone(sound).back(), LeavesHolding(sound, "Game\\prefs\\").front());
    const std::size_t root = RootPageOf(File(), "key_values");

    std::optional<Start> soundStart;
    for (const CostlyCase& tried : kCostlyCases) {
        SCOPED_TRACE(tried.name);
        std::string file = sound;
        if (tried.craft) {
            tried.craft(file);
            Scribble(file, PageStart(root), kPageSize, 17);
        }
        Write(File(), file);
        fs::remove(File(".damaged-1"));

        const Start start = MeasuredStart(m_folder.Path(), values);
        Record(tried.name, start);
        EXPECT_EQ(start.kept, values.size());
        if (!soundStart) {
            soundStart = start;
            continue;
        }
        ExpectNear(start, *soundStart, file.size());
        EXPECT_TRUE(ContentOf(File(".damaged-1")) == file);
    }
}

// An inner page whose cells, each the one given after its child's number, and whose right child
// all name the one child.
std::string InnerPageNaming(char kind, std::size_t child, const std::string& cellAfterChild)
{
    constexpr std::size_t kHeader = 12;
    const std::size_t cellSize = 4 + cellAfterChild.size();
    const std::size_t cells = (kPageSize - kHeader) / (cellSize + 2);
    std::string page(kPageSize, '\0');
    page[0] = kind;
    SetNumber(page, 3, 2, cells);
    SetNumber(page, 5, 2, kPageSize - cells * cellSize);
    SetNumber(page, 8, 4, child);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::size_t at = kPageSize - (cell + 1) * cellSize;
        SetNumber(page, kHeader + 2 * cell, 2, at);
        SetNumber(page, at, 4, child);
        page.replace(at + 4, cellAfterChild.size(), cellAfterChild);
    }
    return page;
}

// Pages added at the end, counted in the header, which SQLite trusts while its change counter
// agrees.
std::size_t AddPage(std::string& file, const std::string& page)
{
    file += page;
    const std::size_t pages = file.size() / kPageSize;
    SetNumber(file, 28, 4, pages);
    return pages;
}

constexpr char kIndexInterior = 0x02;

struct RepeatingTreeCase {
    const char* name;
    std::function<void(std::string& file, std::size_t valuesRoot, std::size_t indexRoot)> craft;
};

// Each inner page names the next in every cell, so that a way through the tree visits the last
// child hundreds of thousands of times, or millions.
const RepeatingTreeCase kRepeatingTrees[] = {
    {"the values' root, whose inner pages each name the next in all of their 500 cells",
     [](std::string& file, std::size_t valuesRoot, std::size_t) {
         const std::string key = Varint(100);
         const std::size_t last =
             AddPage(file, InnerPageNaming(kTableInterior, LeavesOfValues(file).front(), key));
         const std::size_t middle = AddPage(file, InnerPageNaming(kTableInterior, last, key));
         file.replace(PageStart(valuesRoot), kPageSize,
                      InnerPageNaming(kTableInterior, middle, key));
     }},
    {"the index's root, whose inner pages each name the next in all of their cells",
     [](std::string& file, std::size_t, std::size_t indexRoot) {
         // Of the path "a\\", an empty name and the first row.
         const std::string record =
             Varint(4) + Varint(13 + 2 * 2) + Varint(13) + Varint(1) + "a\\" + std::string(1, '\1');
         const std::string cell = Varint(record.size()) + record;
         const std::size_t original = AddPage(file, PageOf(file, indexRoot));
         const std::size_t last = AddPage(file, InnerPageNaming(kIndexInterior, original, cell));
         const std::size_t middle = AddPage(file, InnerPageNaming(kIndexInterior, last, cell));
         file.replace(PageStart(indexRoot), kPageSize,
                      InnerPageNaming(kIndexInterior, middle, cell));
     }},
};

// Any salvage of a file this small takes more than a few times its size beyond a sound start, so
// each is set beside the salvage of the file with its values' root lost as well.
TEST_F(CostlyFile, TreesWhoseInnerPagesRepeatAChildStartWithinASecondAndAFewTimesTheFile)
{
    const std::vector<StoredValue> values = ProgramLikeValues();
    const std::string sound = StoreAndClose(values);
    const std::size_t valuesRoot = RootPageOf(File(), "key_values");
    const std::size_t indexRoot = RootPageOf(File(), "sqlite_autoindex_key_values_1");
    const auto startFrom = [&](const std::string& file) {
        Write(File(), file);
        fs::remove(File(".damaged-1"));
        const Start start = MeasuredStart(m_folder.Path(), values);
        EXPECT_EQ(start.kept, values.size());
        return start;
    };
    Record("the sound file", startFrom(sound));
    std::string lostRoot = sound;
    Scribble(lostRoot, PageStart(valuesRoot), kPageSize, 19);
    const Start salvage = startFrom(lostRoot);
    Record("the values' root lost", salvage);

    for (const RepeatingTreeCase& tried : kRepeatingTrees) {
        SCOPED_TRACE(tried.name);
        std::string file = sound;
        tried.craft(file, valuesRoot, indexRoot);
        const Start start = startFrom(file);
        Record(tried.name, start);
        ExpectNear(start, salvage, file.size());
        EXPECT_TRUE(ContentOf(File(".damaged-1")) == file);
    }
}

// Of pages of 64 KiB, where a payload keeps the most on its leaf. Each cell of the crafted leaves
// claims a payload that keeps 32,764 bytes there and spills past the end of the file, and they
// overlap, one every few bytes, so that each leaf claims thousands of times its size.
TEST_F(CostlyFile, CellsWhoseOverflowChainsCannotHoldTheirPayloadsCostNoMoreThanTheirLeaf)
{
    constexpr std::size_t kLargePage = 65536;
    const auto pageOf = [](const std::string& file, std::size_t page) {
        return file.substr((page - 1) * kLargePage, kLargePage);
    };
    constexpr int kFillers = 800;
    StoreAll(ValuesOfOneKey(u"Software\\Game\\filler", 1, 40'000, 'f'));
    m_device.reset();
    {
        platform::Database database(File());
        database.Execute("WITH RECURSIVE filler(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM filler "
                         "WHERE n < ?) INSERT INTO key_values SELECT 'Software\\Game\\filler\\', "
                         "'w' || n, 3, zeroblob(40000) FROM filler",
                         {std::int64_t{kFillers - 1}});
    }
    Restart();
    const std::vector<StoredValue> values = ProgramLikeValues();
    StoreAll(values);
    m_device.reset();
    {
        platform::Database database(File());
        database.Execute("PRAGMA page_size = 65536");
        database.Execute("VACUUM");
    }
    const std::string sound = ContentOf(File());
    // Each filler takes a leaf of its own, before the leaves of the values.
    std::vector<std::size_t> fillers;
    for (std::size_t page = 2; page * kLargePage <= sound.size(); ++page) {
        const std::string content = pageOf(sound, page);
        if (content[0] != kTableLeaf)
            continue;
        if (content.find("Game\\prefs\\") != content.npos)
            break;
        fillers.push_back(page);
    }
    ASSERT_GE(fillers.size(), kFillers - 1);

    constexpr std::uint64_t kClaimed = 98'296;
    const std::string cell = Varint(kClaimed) + Varint(1) + HeaderOfValue(kClaimed);
    // Within the first half of the page, so that each link lies in it.
    const std::size_t cells = (kLargePage / 2 - 8) / (2 + cell.size());
    std::string leaf(kLargePage, '\0');
    leaf[0] = kTableLeaf;
    SetNumber(leaf, 3, 2, cells);
    SetNumber(leaf, 5, 2, 8 + 2 * cells);
    for (std::size_t at = 8 + 2 * cells; at < kLargePage; ++at)
        leaf[at] = cell[(at - 8 - 2 * cells) % cell.size()];
    for (std::size_t pointer = 0; pointer < cells; ++pointer)
        SetNumber(leaf, 8 + 2 * pointer, 2, 8 + 2 * cells + pointer * cell.size());

    std::string file = sound;
    for (const std::size_t page : fillers)
        file.replace((page - 1) * kLargePage, kLargePage, leaf);
    const std::size_t root = RootPageOf(File(), "key_values");
    Scribble(file, (root - 1) * kLargePage, kLargePage, 17);

    const Start soundStart = MeasuredStart(m_folder.Path(), values);
    Write(File(), file);
    const Start start = MeasuredStart(m_folder.Path(), values);
    Record("sound", soundStart);
    Record("crafted", start);
    EXPECT_EQ(start.kept, values.size());
    ExpectNear(start, soundStart, file.size());
    EXPECT_TRUE(ContentOf(File(".damaged-1")) == file);
}

// Each part of a value's path names a key, which holds the path down to it.
TEST_F(CostlyFile, AValueWhosePathHasThousandsOfPartsTakesNoMoreThanAFewTimesTheFile)
{
    StoreAll(FirstFillers());
    const std::vector<StoredValue> values = ProgramLikeValues();
    StoreAll(values);
    m_device.reset();
    std::u16string path;
    for (int part = 0; part < 10'000; ++part)
        path += u"a\\";
    {
        platform::Database database(File());
        database.Execute("INSERT INTO key_values VALUES (?, 'deep', 3, x'00')",
                         {platform::ToUtf8(path)});
    }
    std::string file = ContentOf(File());
    const Start soundStart = MeasuredStart(m_folder.Path(), values);
    // The index's root, as a torn write leaves it, so that the file is salvaged.
    const std::size_t index = RootPageOf(File(), "sqlite_autoindex_key_values_1");
    std::fill_n(file.begin() + PageStart(index) + kPageSize / 2, kPageSize / 2, '\0');
    Write(File(), file);

    const Start start = MeasuredStart(m_folder.Path(), values);
    Record("sound", soundStart);
    Record("a path of many parts", start);
    EXPECT_EQ(start.kept, values.size());
    ExpectNear(start, soundStart, file.size());
    EXPECT_LT(fs::file_size(File()), 4 * file.size());
    EXPECT_TRUE(ContentOf(File(".damaged-1")) == file);
    Restart();
    EXPECT_EQ(Get({path, u"deep", ""}), std::nullopt);
}

// Under a bound of the address space, which the address sanitizer's shadow memory cannot keep to.
// Half of the values' root is lost, so that SQL reads a few values and the leaves hold the rest.
TEST_F(SalvageFromPages, MemoryThatRunsOutInASalvageLeavesTheFileAsItIsAndPlayGoesOnWithWhatWasRead)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address space cannot be bounded under the address sanitizer";
#endif
    std::vector<StoredValue> many;
    for (int key = 0; key < 100; ++key) {
        const std::vector<StoredValue> ofKey = ValuesOfOneKey(
            u"Software\\Game\\many" + platform::FromUtf8(std::to_string(key)), 200, 1000, 'm');
        many.insert(many.end(), ofKey.begin(), ofKey.end());
    }
    std::string file = StoreAndClose(many);
    const std::size_t root = RootPageOf(File(), "key_values");
    std::fill_n(file.begin() + PageStart(root) + kPageSize / 2, kPageSize / 2, '\0');
    Write(File(), file);

    // How many values are served, and whether one written later is kept for the session.
    struct Served {
        std::size_t values = 0;
        bool laterKept = false;
    };
    const ChildsRun<Served> run = InAChild([&] {
        const TestDevice device(TestDeviceOptions{.dataFolder = m_folder.Path()});
        // Far less than the rows of the leaves take, and enough for the rest, counting what the
        // heap holds free from earlier tests.
        malloc_trim(0);
        constexpr std::size_t kRoom = 16 << 20;
        const std::size_t heldFree = std::min(mallinfo2().fordblks, kRoom - (1 << 20));
        const rlim_t bound =
            (static_cast<rlim_t>(KibibytesIn(StatusLine("VmSize:"))) << 10) + kRoom - heldFree;
        const rlimit tight{bound, bound};
        if (setrlimit(RLIMIT_AS, &tight) != 0)
            _exit(EXIT_FAILURE);
        Served served;
        served.values = Kept(many).size();
        const StoredValue late{u"Software\\Game\\late", u"data", "written later"};
        HKEY key = nullptr;
        served.laterKept = RegCreateKeyExW(HKEY_CURRENT_USER, late.path.c_str(), 0, nullptr, 0, 0,
                                           nullptr, &key, nullptr) == ERROR_SUCCESS &&
                           RegSetValueExW(key, late.name.c_str(), 0, REG_BINARY, late.data.data(),
                                          late.data.size()) == ERROR_SUCCESS &&
                           RegCloseKey(key) == ERROR_SUCCESS && Get(late) == late.data;
        return served;
    });
    const std::string& line = run.said;
    const Served& served = run.given;
    EXPECT_TRUE(run.gave);
    EXPECT_EQ(run.status, 0) << line;

    EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
    EXPECT_THAT(line, testing::HasSubstr("in " + File().string() +
                                         " are damaged, and memory ran out while they were read"));
    constexpr std::string_view kOfThem = "of them, ";
    const std::size_t count = line.find(kOfThem);
    ASSERT_NE(count, line.npos) << line;
    EXPECT_EQ(std::stoul(line.substr(count + kOfThem.size())), served.values);
    EXPECT_GT(served.values, 0);
    EXPECT_LT(served.values, many.size());
    EXPECT_TRUE(served.laterKept);
    EXPECT_TRUE(ContentOf(File()) == file);
    EXPECT_FALSE(fs::exists(File(".damaged-1")));
    EXPECT_FALSE(fs::exists(File(".new")));
}

// The check of a whole file lists a page that it could not have among its faults. From a bound of
// SQLite's heap at which nothing can be opened to one at which all is checked.
TEST_F(SalvageFromPages, TheCheckOfASoundFileThatMemoryFailsFindsNoDamage)
{
    StoreAndClose(ValuesOfOneKey(u"Software\\Game\\many", 200, 1000, 'm'));
    int failed = 0;
    const sqlite3_int64 held = sqlite3_memory_used();
    for (sqlite3_int64 room = 0; room <= 704 << 10; room += 1 << 10) {
        sqlite3_hard_heap_limit64(held + room);
        try {
            platform::Database database(File());
            database.CheckIntegrity();
        } catch (const platform::StoreError& error) {
            ++failed;
            EXPECT_NE(error.Kind(), platform::Failure::Damage) << room << ": " << error.what();
        }
        sqlite3_hard_heap_limit64(0);
    }
    EXPECT_GT(failed, 0);
}

// At each bound of SQLite's heap from where a start reads nothing to where it needs none, with the
// file sound and with half of the values' root lost.
TEST_F(SalvageFromPages, MemoryThatSqliteCannotHaveIsNeverTakenForDamage)
{
    std::vector<StoredValue> values = ValuesOfOneKey(u"Software\\Game\\many", 200, 1000, 'm');
    const std::string sound = StoreAndClose(values);
    std::string torn = sound;
    const std::size_t root = RootPageOf(File(), "key_values");
    std::fill_n(torn.begin() + PageStart(root) + kPageSize / 2, kPageSize / 2, '\0');
    const StoredValue late{u"Software\\Game\\late", u"data", "written later"};

    for (const auto& [name, given] : {std::pair{"sound", sound}, {"torn", torn}}) {
        std::size_t setAside = 0;
        for (sqlite3_int64 bound = 64 << 10; bound <= 704 << 10; bound += 16 << 10) {
            SCOPED_TRACE(std::string(name) + " file, SQLite's heap bound to " +
                         std::to_string(bound));
            for (const auto& entry : fs::directory_iterator(m_folder.Path())) {
                if (entry.path() != File())
                    fs::remove(entry.path());
            }
            Write(File(), given);

            // How many values are served, and how many of them wrongly.
            struct Served {
                std::size_t values = 0;
                std::size_t wrong = 0;
            };
            const ChildsRun<Served> run = InAChild([&] {
                sqlite3_hard_heap_limit64(bound);
                Served served;
                const TestDevice device(TestDeviceOptions{.dataFolder = m_folder.Path()});
                for (const StoredValue& value : values) {
                    if (const auto data = Get(value)) {
                        ++served.values;
                        served.wrong += *data != value.data;
                    }
                }
                HKEY key = nullptr;
                if (RegCreateKeyExW(HKEY_CURRENT_USER, late.path.c_str(), 0, nullptr, 0, 0, nullptr,
                                    &key, nullptr) == ERROR_SUCCESS) {
                    RegSetValueExW(key, late.name.c_str(), 0, REG_BINARY, late.data.data(),
                                   late.data.size());
                    RegCloseKey(key);
                }
                return served;
            });
            const std::string& lines = run.said;
            const Served& served = run.given;
            EXPECT_TRUE(run.gave);
            ASSERT_EQ(run.status, 0) << lines;

            EXPECT_EQ(served.wrong, 0);
            EXPECT_FALSE(fs::exists(File(".damaged-2")));
            EXPECT_FALSE(fs::exists(File(".new")));
            if (fs::exists(File(".damaged-1"))) {
                // Only where all that the damaged file holds was read, and then once a session.
                ++setAside;
                EXPECT_EQ(name, std::string("torn"));
                EXPECT_TRUE(ContentOf(File(".damaged-1")) == given);
                EXPECT_THAT(lines, testing::HasSubstr(" keeps the " +
                                                      std::to_string(values.size()) + " values"));
                EXPECT_LE(std::ranges::count(lines, '\n'), 2) << lines;
            } else {
                // Nothing that was not read is written over.
                if (served.values < values.size()) {
                    EXPECT_TRUE(ContentOf(File()) == given);
                }
                EXPECT_LE(std::ranges::count(lines, '\n'), 1) << lines;
            }
            if (served.values < values.size()) {
                EXPECT_GE(std::ranges::count(lines, '\n'), 1);
            }
        }
        RecordProperty(std::string(name) + " file set aside", std::to_string(setAside));
        // Where memory suffices, damage is still damage.
        if (name == std::string("torn")) {
            EXPECT_GT(setAside, 0U);
        }
    }
}

// Only the leaves lie beyond the pages that SQLite reads of a file whose values' root is lost.
TEST_F(SalvageFromPages, AReadThatTheDiskFailsAmongTheLeavesLeavesTheFileAsItIs)
{
    std::string file = StoreAndClose(ProgramLikeValues());
    const std::size_t root = RootPageOf(File(), "key_values");
    ASSERT_LT(root, LeavesOfValues(file).front());
    Scribble(file, PageStart(root), kPageSize, 15);
    Write(File(), file);

    Restart();
    testing::internal::CaptureStderr();
    {
        const FailingReads failing(
            File(), {.from = static_cast<off_t>(PageStart(LeavesOfValues(file).front())),
                     .onlyWhereOpenedForReading = true});
        Get({u"Software\\Game\\prefs", u"prefa", ""});
        EXPECT_GT(failing.Failed(), 0);
        m_device.reset();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("cannot read " + File().string()));
    EXPECT_THAT(said, testing::HasSubstr(std::strerror(EIO)));
    EXPECT_TRUE(ContentOf(File()) == file);
    EXPECT_FALSE(fs::exists(File(".damaged-1")));
    EXPECT_FALSE(fs::exists(File(".new")));
}

// Each way of the salvage has a time of its own, and one that runs out of it leaves the salvage
// short of what the file may hold: nothing replaces the file, and what was read serves.
TEST_F(SalvageFromPages, ASalvageThatRunsOutOfTimeLeavesTheFileAsItIsAndWhatWasReadServes)
{
    const std::vector<StoredValue> values = ProgramLikeValues();
    std::string file = StoreAndClose(values);
    Scribble(file, PageStart(RootPageOf(File(), "key_values")), kPageSize, 21);
    Write(File(), file);

    Restart();
    testing::internal::CaptureStderr();
    {
        const FailingReads slow(File(), {.from = static_cast<off_t>(PageStart(2)),
                                         .onlyWhereOpenedForReading = true,
                                         .slowBy = std::chrono::milliseconds(100)});
        Get(values.front());
        const StoredValue later{u"Software\\Game\\later", u"data", "kept for the session"};
        StoreAll({later});
        EXPECT_EQ(Get(later), later.data);
        EXPECT_GT(slow.Failed(), 0);
        m_device.reset();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("in " + File().string() +
                                         " are damaged, and reading them took too long; what "
                                         "could still be read of them, "));
    EXPECT_TRUE(ContentOf(File()) == file);
    EXPECT_FALSE(fs::exists(File(".damaged-1")));
    EXPECT_FALSE(fs::exists(File(".new")));

    Restart();
    testing::internal::CaptureStderr();
    for (const StoredValue& value : values)
        EXPECT_EQ(Get(value), value.data) << platform::ToUtf8(value.path + u"\\" + value.name);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ContentOf(File(".damaged-1")) == file);
}

} // namespace
