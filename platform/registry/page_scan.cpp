#include "platform/registry/page_scan.h"

#include "platform/registry/database.h"
#include "platform/registry/noting_file_system.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ranges>
#include <span>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using PageNumber = std::uint32_t;

constexpr std::size_t kFileHeaderSize = 100;
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kReservedAt = 20;
constexpr std::size_t kFirstFreeTrunkAt = 32;
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kPageCountAt = 28;
constexpr std::size_t kPageCountValidForAt = 92;
// The header's 1 stands for the largest, which two bytes cannot hold.
constexpr std::uint32_t kLargestPageInHeader = 1;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
// Less is damage to SQLite.
constexpr std::uint32_t kLeastUsable = 480;
constexpr PageNumber kHighestPage = 0xFFFFFFFE;

constexpr BYTE kIndexInterior = 0x02;
constexpr BYTE kTableInterior = 0x05;
constexpr BYTE kIndexLeaf = 0x0A;
constexpr BYTE kTableLeaf = 0x0D;
constexpr std::size_t kCellCountAt = 3;
constexpr std::size_t kContentStartAt = 5;
constexpr std::size_t kRightChildAt = 8;
constexpr std::size_t kLeafHeaderSize = 8;
constexpr std::size_t kInteriorHeaderSize = 12;
constexpr std::size_t kPageNumberSize = 4;
constexpr std::size_t kLongestVarint = 9;

// A value's columns: its key's path, its name, its type and its data.
constexpr std::size_t kValueColumns = 4;
constexpr std::uint64_t kFirstBytesType = 12; // and from there on, bytes when even, text when odd

struct OutOfTime {};

// Of the bytes at the start, which the caller has found to be there.
std::uint32_t BigEndian(std::span<const BYTE> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (const BYTE byte : bytes.subspan(at, size))
        value = value << 8 | byte;
    return value;
}

std::uint32_t Number16(std::span<const BYTE> bytes, std::size_t at)
{
    return BigEndian(bytes, at, 2);
}

PageNumber PageNumberAt(std::span<const BYTE> bytes, std::size_t at)
{
    return BigEndian(bytes, at, kPageNumberSize);
}

// Nothing where the bytes end within it.
std::optional<std::uint64_t> Varint(std::span<const BYTE> bytes, std::size_t& at)
{
    std::uint64_t value = 0;
    for (std::size_t length = 1; at < bytes.size(); ++length) {
        const BYTE byte = bytes[at++];
        if (length == kLongestVarint)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

bool IsIntegerType(std::uint64_t type)
{
    return (type >= 1 && type <= 6) || type == 8 || type == 9;
}

bool IsTextType(std::uint64_t type)
{
    return type >= kFirstBytesType && type % 2 == 1;
}

bool IsBytesType(std::uint64_t type)
{
    return type >= kFirstBytesType && type % 2 == 0;
}

std::uint64_t ContentSize(std::uint64_t type)
{
    constexpr std::array<std::uint64_t, kFirstBytesType> kSizes = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    return type < kFirstBytesType ? kSizes[type] : (type - kFirstBytesType) / 2;
}

std::int64_t IntegerOf(std::uint64_t type, std::span<const BYTE> bytes)
{
    if (type == 8 || type == 9)
        return type == 9;
    std::uint64_t value = bytes.front() & 0x80 ? ~std::uint64_t{0} : 0;
    for (const BYTE byte : bytes)
        value = value << 8 | byte;
    return static_cast<std::int64_t>(value);
}

// Where a record of a value's columns that is the size given starts its contents, and their
// types, read from its header alone, which must lie within the bytes given.
struct RecordShape {
    std::size_t contentsAt;
    std::array<std::uint64_t, kValueColumns> types;
};

std::optional<RecordShape> ShapeOfValue(std::span<const BYTE> start, std::uint64_t size)
{
    std::size_t at = 0;
    const auto headerSize = Varint(start, at);
    if (!headerSize || *headerSize > start.size() || *headerSize > size)
        return std::nullopt;
    const std::span<const BYTE> header = start.first(*headerSize);
    RecordShape shape{};
    std::size_t columns = 0;
    while (at < header.size()) {
        const auto type = Varint(header, at);
        if (!type || columns == kValueColumns)
            return std::nullopt;
        shape.types[columns++] = *type;
    }
    if (columns != kValueColumns || !IsTextType(shape.types[0]) || !IsTextType(shape.types[1]) ||
        !IsIntegerType(shape.types[2]) || !IsBytesType(shape.types[3]))
        return std::nullopt;
    std::uint64_t contents = 0;
    for (const std::uint64_t type : shape.types) {
        if (ContentSize(type) > size)
            return std::nullopt;
        contents += ContentSize(type);
    }
    if (contents != size - header.size())
        return std::nullopt;
    shape.contentsAt = at;
    return shape;
}

// A record of exactly the columns of a value, whose header and contents fill it to its end.
std::optional<PageRow> ValueIn(std::span<const BYTE> record)
{
    const auto shape = ShapeOfValue(record, record.size());
    if (!shape)
        return std::nullopt;
    std::array<std::span<const BYTE>, kValueColumns> content;
    std::size_t at = shape->contentsAt;
    for (std::size_t column = 0; column < kValueColumns; ++column) {
        content[column] = record.subspan(at, ContentSize(shape->types[column]));
        at += content[column].size();
    }
    const auto text = [](std::span<const BYTE> bytes) {
        return std::string(bytes.begin(), bytes.end());
    };
    return PageRow{.rowId = 0,
                   .path = text(content[0]),
                   .name = text(content[1]),
                   .type = IntegerOf(shape->types[2], content[2]),
                   .data = {content[3].begin(), content[3].end()},
                   .onNamedLeaf = false};
}

bool IsNode(BYTE type)
{
    return type == kIndexInterior || type == kTableInterior || type == kIndexLeaf ||
           type == kTableLeaf;
}

std::size_t NodeHeaderSize(BYTE type)
{
    return type == kIndexInterior || type == kTableInterior ? kInteriorHeaderSize : kLeafHeaderSize;
}

// Where the cells of a node start, but for those that point outside its usable part; none where
// their pointers would not fit in it. Into what the caller keeps from page to page, since a file
// can have a great many pages of a great many cells.
const std::vector<std::size_t>& CellsOf(std::span<const BYTE> node, std::vector<std::size_t>& cells)
{
    const std::size_t pointers = NodeHeaderSize(node[0]);
    const std::size_t count = Number16(node, kCellCountAt);
    const std::size_t firstCell = pointers + 2 * count;
    cells.clear();
    if (firstCell > node.size())
        return cells;
    for (std::size_t pointer = pointers; pointer < firstCell; pointer += 2) {
        const std::size_t cell = Number16(node, pointer);
        if (cell >= firstCell && cell < node.size())
            cells.push_back(cell);
    }
    return cells;
}

// As each node is when read with the file's own page size: its cells lie between the start of
// its content and the end of its usable part. Only the first and last few cells are looked at, so
// that the look costs a page the same whatever number of cells it claims; a page that is not a
// node of this size seldom gets past its header.
bool LooksLikeNode(std::span<const BYTE> page)
{
    constexpr std::size_t kCellsLookedAtFromEachEnd = 8;
    if (!IsNode(page[0]))
        return false;
    const std::size_t count = Number16(page, kCellCountAt);
    const std::size_t content = Number16(page, kContentStartAt);
    const std::size_t contentStart = content == 0 ? kLargestPage : content;
    const std::size_t firstPointer = NodeHeaderSize(page[0]);
    const std::size_t firstCell = firstPointer + 2 * count;
    if (firstCell > contentStart || contentStart > page.size())
        return false;
    const auto liesWithin = [&](std::size_t cell) {
        const std::size_t at = Number16(page, firstPointer + 2 * cell);
        return at >= contentStart && at < page.size();
    };
    for (std::size_t cell = 0; cell < std::min(count, kCellsLookedAtFromEachEnd); ++cell) {
        if (!liesWithin(cell) || !liesWithin(count - 1 - cell))
            return false;
    }
    return true;
}

// Through SQLite's own file system, so that a read that the system fails is told from damage
// as everywhere else.
class PageFile {
public:
    // The name is followed by an empty list of parameters, as SQLite gives it.
    explicit PageFile(const std::filesystem::path& file)
        : m_name(file.string() + std::string(2, '\0'))
    {
        sqlite3_vfs* vfs = sqlite3_vfs_find(m_files.Name());
        if (!vfs)
            throw Classify(SQLITE_ERROR, {});
        const std::size_t blocks =
            (static_cast<std::size_t>(vfs->szOsFile) + sizeof(Block) - 1) / sizeof(Block);
        m_storage = std::make_unique<Block[]>(blocks);
        auto* opened = reinterpret_cast<sqlite3_file*>(m_storage.get());
        const int code = vfs->xOpen(vfs, m_name.c_str(), opened,
                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, nullptr);
        // A file whose methods are set is closed, even where opening it failed.
        m_file = opened->pMethods ? opened : nullptr;
        if (code != SQLITE_OK || !m_file) {
            StoreError failed = Classify(code, m_files.TakeNoted());
            if (m_file)
                m_file->pMethods->xClose(m_file);
            throw failed;
        }
    }
    ~PageFile()
    {
        if (m_file)
            m_file->pMethods->xClose(m_file);
    }
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    void SetDeadline(Clock::time_point deadline) { m_deadline = deadline; }

    std::uint64_t Size()
    {
        sqlite3_int64 size = 0;
        if (m_file->pMethods->xFileSize(m_file, &size) != SQLITE_OK || size < 0)
            throw Classify(FailedAt(Call::Look));
        return static_cast<std::uint64_t>(size);
    }

    // Past the end of the file, the bytes read as zeroes.
    void Read(std::span<BYTE> into, std::uint64_t offset)
    {
        if (Clock::now() > m_deadline)
            throw OutOfTime{};
        const int code = m_file->pMethods->xRead(m_file, into.data(), static_cast<int>(into.size()),
                                                 static_cast<sqlite3_int64>(offset));
        if (code != SQLITE_OK && code != SQLITE_IOERR_SHORT_READ)
            throw Classify(m_files.TakeNoted().value_or(FailedAt(Call::Read)));
    }

private:
    using Block = std::max_align_t;

    FailedCall FailedAt(Call call)
    {
        int error = 0;
        m_file->pMethods->xFileControl(m_file, SQLITE_FCNTL_LAST_ERRNO, &error);
        return {.call = call, .file = m_name.c_str(), .error = error ? error : EIO};
    }

    NotingFileSystem m_files; // outlives the file
    const std::string m_name;
    Clock::time_point m_deadline = Clock::time_point::max();
    std::unique_ptr<Block[]> m_storage;
    sqlite3_file* m_file = nullptr;
};

struct Layout {
    std::uint32_t pageSize = 0;
    std::uint32_t usable = 0; // without what each page reserves at its end
    PageNumber pages = 0;
};

// A file is read through at most three times, each overflow page at most once more, for whatever
// its cells lead to, and each leaf is given work of a few times its size, cells that fail
// included, so that the work is bounded by the file's size and no leaf takes the time of those
// after it. What is kept is
// bounded too: a place in a page gives one cell, cells of a page do not overlap, an overflow page
// belongs to one chain, and the rows' memory stays within a few times the file's size.
class PageScan {
public:
    explicit PageScan(PageFile& file)
        : m_file(file), m_size(file.Size()), m_budget(kRowMemoryPerFileByte * m_size)
    {
    }

    // Gives whether the deadline came first.
    bool ReadLayout()
    {
        try {
            m_file.Read(m_header, 0);
            m_layout = LayoutBorneOut();
            return false;
        } catch (const OutOfTime&) {
            return true;
        }
    }

    std::uint64_t FileSize() const { return m_size; }
    bool HeaderPageSizeHolds() const
    {
        return !m_layout.pageSize || m_layout.pageSize == ClaimedPageSize();
    }

    LeafRows Rows()
    {
        LeafRows read;
        if (!m_layout.pageSize)
            return read;
        try {
            m_page.resize(m_layout.pageSize);
            m_overflow.resize(m_layout.pageSize);
            MapPages();
            std::vector<bool> free = FreePagesListedFrom(PageNumberAt(m_header, kFirstFreeTrunkAt));
            const std::vector<bool> named = NamedLeaves(free);
            if (std::ranges::find(free, true) == free.end())
                free = FreePagesOfHeadlessList(named);
            // A leaf that an inner page names takes its overflow pages before one that none names.
            for (const bool onNamedLeaf : {true, false}) {
                for (const PageNumber leaf : m_leaves) {
                    if (!free[leaf] && named[leaf] == onNamedLeaf)
                        ReadLeaf(leaf, onNamedLeaf);
                }
            }
        } catch (const OutOfTime&) {
            read.ranOutOfTime = true;
        }
        read.rows = std::move(m_rows);
        return read;
    }

private:
    static constexpr std::uint64_t kRowMemoryPerFileByte = 4;
    static constexpr std::uint64_t kRowMemory = sizeof(PageRow);
    // Of a leaf's work, in bytes. A value's cell takes more than ten bytes with its pointer, and
    // cells that do not overlap copy at most their page, so a sound leaf needs under three times
    // its size.
    static constexpr std::uint64_t kWorkPerPageByte = 4;
    static constexpr std::uint64_t kWorkPerCell = 16;

    // What each page reserves is taken from a header whose page size is sound, and from no other,
    // since the registry reserves nothing; and from that one only where the cells bear it out.
    Layout LayoutFor(std::uint32_t pageSize, bool soundHeader) const
    {
        const std::uint32_t reserved = soundHeader ? m_header[kReservedAt] : 0;
        const std::uint64_t pages = (m_size + pageSize - 1) / pageSize;
        return {.pageSize = pageSize,
                .usable = pageSize - reserved >= kLeastUsable ? pageSize - reserved : pageSize,
                .pages = static_cast<PageNumber>(std::min<std::uint64_t>(pages, kHighestPage))};
    }

    // Nothing where the header's is not a page size.
    std::uint32_t ClaimedPageSize() const
    {
        const std::uint32_t pageSize = Number16(m_header, kPageSizeAt);
        if (pageSize == kLargestPageInHeader)
            return kLargestPage;
        return pageSize >= kSmallestPage && std::has_single_bit(pageSize) ? pageSize : 0;
    }

    // The header's, where as many pages read as nodes by it as by any other size, since a damaged
    // header can claim any; otherwise the one by which the most pages do, and of those the
    // smallest.
    Layout LayoutBorneOut()
    {
        const std::vector<std::uint64_t> nodes = NodesBySize();
        const auto most = std::ranges::max_element(nodes);
        const std::uint32_t claimed = ClaimedPageSize();
        if (claimed && nodes[std::countr_zero(claimed / kSmallestPage)] == *most)
            return LayoutFor(claimed, true);
        return LayoutFor(kSmallestPage << (most - nodes.begin()), false);
    }

    // How many pages read as nodes by each size, from the smallest up, without what each would
    // reserve. Each block of the largest size holds whole pages of every size, so that the file is
    // read only once.
    std::vector<std::uint64_t> NodesBySize()
    {
        std::vector<Layout> tried;
        for (std::uint32_t pageSize = kSmallestPage; pageSize <= kLargestPage; pageSize *= 2)
            tried.push_back(LayoutFor(pageSize, false));
        std::vector<std::uint64_t> nodes(tried.size());
        std::vector<BYTE> block(kLargestPage);
        for (std::uint64_t start = 0; start < m_size; start += kLargestPage) {
            m_file.Read(block, start);
            for (std::size_t layout = 0; layout < tried.size(); ++layout) {
                const std::uint32_t pageSize = tried[layout].pageSize;
                for (std::uint32_t at = 0; at < kLargestPage; at += pageSize) {
                    const std::uint64_t number = (start + at) / pageSize + 1;
                    if (number >= 2 && number <= tried[layout].pages)
                        nodes[layout] +=
                            LooksLikeNode(std::span(block).subspan(at, tried[layout].usable));
                }
            }
        }
        return nodes;
    }

    std::span<const BYTE> ReadPage(PageNumber number, std::vector<BYTE>& page)
    {
        m_file.Read(page, std::uint64_t{number - 1} * m_layout.pageSize);
        return std::span(page).first(m_layout.usable);
    }

    bool IsPage(PageNumber number) const { return number >= 2 && number <= m_layout.pages; }

    // Where each page would lead as an overflow page, and which are the table's nodes. A leaf's
    // record that reaches into the bytes that the header reserves shows that the pages reserve
    // none; only one that does not spill is the same record either way.
    void MapPages()
    {
        m_lastListable = LastListable();
        m_next.assign(std::size_t{m_layout.pages} + 1, 0);
        const std::uint32_t reserved = m_layout.pageSize - m_layout.usable;
        bool reservesNone = false;
        // Page 1 is the schema's.
        for (PageNumber number = 2; number <= m_layout.pages; ++number) {
            m_file.Read(m_page, std::uint64_t{number - 1} * m_layout.pageSize);
            m_next[number] = PageNumberAt(m_page, 0);
            if (!IsNode(m_page[0]) && ReadsAsTrunk(std::span(m_page).first(m_layout.usable)))
                m_trunkLike.push_back(number);
            if (m_page[0] == kTableInterior)
                m_interiors.push_back(number);
            if (m_page[0] != kTableLeaf)
                continue;
            m_leaves.push_back(number);
            if (!reserved || reservesNone)
                continue;
            for (const std::size_t cell : CellsOf(m_page, m_cells)) {
                std::size_t at = cell;
                const auto size = Varint(m_page, at);
                const auto rowId = Varint(m_page, at);
                reservesNone = size && rowId && *size <= m_layout.usable - 35 &&
                               m_page.size() - at >= *size && at + *size > m_layout.usable &&
                               ValueIn(std::span(m_page).subspan(at, *size));
                if (reservesNone)
                    break;
            }
        }
        if (reservesNone)
            m_layout.usable = m_layout.pageSize;
        m_chainFrom.assign(m_next.size(), kUnknownChain);
        m_inChain.assign(m_next.size(), false);
    }

    // A file cut short still has its free list name pages past its end, as many as its header
    // counts where that count is one that SQLite kept up to date; only those in the file are free.
    PageNumber LastListable() const
    {
        const bool counted = PageNumberAt(m_header, kPageCountValidForAt) ==
                             PageNumberAt(m_header, kChangeCounterAt);
        const PageNumber pages = counted ? PageNumberAt(m_header, kPageCountAt) : 0;
        return std::max(m_layout.pages, std::min(pages, kHighestPage));
    }

    bool CanBeListed(PageNumber number) const { return number >= 2 && number <= m_lastListable; }

    // Without keeping what it lists, as every page that is not a node is looked at so.
    bool ReadsAsTrunk(std::span<const BYTE> trunk) const
    {
        const std::size_t listed = PageNumberAt(trunk, kPageNumberSize);
        if (listed > m_layout.usable / kPageNumberSize - 2)
            return false;
        for (std::size_t page = 0; page < listed; ++page) {
            if (!CanBeListed(PageNumberAt(trunk, (page + 2) * kPageNumberSize)))
                return false;
        }
        return true;
    }

    // Whether the page reads as a trunk of the free list, with the pages that it lists in
    // m_listed, which is kept from trunk to trunk.
    bool ListedOnTrunk(std::span<const BYTE> trunk)
    {
        if (!ReadsAsTrunk(trunk))
            return false;
        m_listed.resize(PageNumberAt(trunk, kPageNumberSize));
        for (std::size_t page = 0; page < m_listed.size(); ++page)
            m_listed[page] = PageNumberAt(trunk, (page + 2) * kPageNumberSize);
        return true;
    }

    // The trunks from the first and the pages that they list, until one that cannot be a trunk.
    std::vector<bool> FreePagesListedFrom(PageNumber trunk)
    {
        std::vector<bool> free(std::size_t{m_layout.pages} + 1, false);
        while (IsPage(trunk) && !free[trunk]) {
            const std::span<const BYTE> page = ReadPage(trunk, m_overflow);
            if (!ListedOnTrunk(page))
                break;
            free[trunk] = true;
            for (const PageNumber leaf : m_listed) {
                if (IsPage(leaf))
                    free[leaf] = true;
            }
            trunk = PageNumberAt(page, 0);
        }
        return free;
    }

    // Where the header no longer leads to the free list, its trunks still stand, and each is known
    // by what it lists: distinct pages, none a trunk too or one that an inner page names, and
    // among them a leaf, which is what a freed leaf still is where SQLite does not clear what it
    // frees.
    std::vector<bool> FreePagesOfHeadlessList(const std::vector<bool>& named)
    {
        std::vector<bool> free(std::size_t{m_layout.pages} + 1, false);
        std::vector<bool> isLeaf(free.size(), false);
        for (const PageNumber leaf : m_leaves)
            isLeaf[leaf] = true;
        std::vector<bool> trunkLike(free.size(), false);
        for (const PageNumber trunk : m_trunkLike)
            trunkLike[trunk] = true;
        for (const PageNumber trunk : m_trunkLike) {
            if (!ListedOnTrunk(ReadPage(trunk, m_overflow)))
                continue;
            std::vector<PageNumber>& listed = m_listed;
            std::ranges::sort(listed);
            const bool listsOnlyFreeable = std::ranges::all_of(listed, [&](PageNumber page) {
                return IsPage(page) && !trunkLike[page] && !named[page];
            });
            if (!listsOnlyFreeable || std::ranges::adjacent_find(listed) != listed.end() ||
                std::ranges::none_of(listed, [&](PageNumber page) { return isLeaf[page]; }))
                continue;
            free[trunk] = true;
            for (const PageNumber page : listed)
                free[page] = true;
        }
        return free;
    }

    std::vector<bool> NamedLeaves(const std::vector<bool>& free)
    {
        std::vector<bool> named(free.size(), false);
        const auto name = [&](PageNumber child) {
            if (IsPage(child))
                named[child] = true;
        };
        for (const PageNumber interior : m_interiors) {
            if (free[interior])
                continue;
            const std::span<const BYTE> node = ReadPage(interior, m_page);
            name(PageNumberAt(node, kRightChildAt));
            for (const std::size_t cell : CellsOf(node, m_cells)) {
                if (cell + kPageNumberSize <= node.size())
                    name(PageNumberAt(node, cell));
            }
        }
        return named;
    }

    void ReadLeaf(PageNumber number, bool onNamedLeaf)
    {
        const std::span<const BYTE> leaf = ReadPage(number, m_page);
        if (leaf[0] != kTableLeaf)
            return;
        std::map<std::size_t, std::size_t> taken; // where each cell taken starts and ends
        std::vector<bool>& tried = m_triedCells;
        tried.assign(leaf.size(), false);
        // Cells that are not taken cost their trial, and those taken what they copy from the leaf,
        // so that a page of crafted cells costs no more than a few times its size.
        std::uint64_t work = kWorkPerPageByte * leaf.size();
        for (const std::size_t cell : CellsOf(leaf, m_cells)) {
            if (tried[cell])
                continue;
            tried[cell] = true;
            if (work < kWorkPerCell)
                return;
            work -= kWorkPerCell;
            if (auto row = RowAt(leaf, cell, taken, work)) {
                row->onNamedLeaf = onNamedLeaf;
                m_rows.push_back(std::move(*row));
            }
        }
    }

    static bool Overlaps(const std::map<std::size_t, std::size_t>& taken, std::size_t start,
                         std::size_t end)
    {
        const auto after = taken.lower_bound(start);
        return (after != taken.end() && after->first < end) ||
               (after != taken.begin() && std::prev(after)->second > start);
    }

    // The whole payload is taken or none of it. Its shape is known from its header, and its chain
    // to be long enough and free, before any of it is copied.
    std::optional<PageRow> RowAt(std::span<const BYTE> leaf, std::size_t cell,
                                 std::map<std::size_t, std::size_t>& taken, std::uint64_t& work)
    {
        std::size_t at = cell;
        const auto size = Varint(leaf, at);
        const auto rowId = Varint(leaf, at);
        if (!size || !rowId || *size > m_budget || kRowMemory + *size > m_budget)
            return std::nullopt;
        const std::uint64_t local = LocalPayload(*size);
        const bool spills = local < *size;
        if (leaf.size() - at < local + (spills ? kPageNumberSize : 0))
            return std::nullopt;
        const std::size_t end = at + local + (spills ? kPageNumberSize : 0);
        if (Overlaps(taken, cell, end) || !ShapeOfValue(leaf.subspan(at, local), *size) ||
            work < local)
            return std::nullopt;
        const PageNumber firstOverflow = spills ? PageNumberAt(leaf, at + local) : 0;
        if (spills && !TakeChain(firstOverflow, *size - local))
            return std::nullopt;
        work -= local;
        std::vector<BYTE> payload(leaf.begin() + at, leaf.begin() + at + local);
        if (spills)
            ReadChain(firstOverflow, *size, payload);
        auto row = ValueIn(payload);
        if (!row)
            return std::nullopt;
        taken.emplace(cell, end);
        row->rowId = static_cast<std::int64_t>(*rowId);
        m_budget -= kRowMemory + *size;
        return row;
    }

    // Of a payload of the size, what a table's leaf holds itself, the rest going to overflow pages.
    std::uint64_t LocalPayload(std::uint64_t size) const
    {
        const std::uint64_t usable = m_layout.usable;
        const std::uint64_t most = usable - 35;
        if (size <= most)
            return size;
        const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
        const std::uint64_t local = least + (size - least) % (usable - kPageNumberSize);
        return local <= most ? local : least;
    }

    // How many pages one after the other the chain from the page holds before it leaves the file
    // or comes back to a page of its own. Each page is followed once for all chains.
    PageNumber ChainFrom(PageNumber first)
    {
        std::vector<PageNumber> path;
        PageNumber page = first;
        while (IsPage(page) && m_chainFrom[page] == kUnknownChain) {
            m_chainFrom[page] = kFollowedChain;
            path.push_back(page);
            page = m_next[page];
        }
        PageNumber length = IsPage(page) ? m_chainFrom[page] : 0;
        auto rest = path.rbegin();
        if (length == kFollowedChain) {
            // The pages from this one on are a loop.
            const auto loop = std::ranges::find(path, page);
            length = static_cast<PageNumber>(path.end() - loop);
            for (auto onLoop = loop; onLoop != path.end(); ++onLoop)
                m_chainFrom[*onLoop] = length;
            rest = std::make_reverse_iterator(loop);
        }
        for (; rest != path.rend(); ++rest)
            m_chainFrom[*rest] = ++length;
        return IsPage(first) ? m_chainFrom[first] : 0;
    }

    // Whether the chain from the page holds the bytes that spill, and then its pages for them. A
    // page that another chain took or tried is not taken again, so that each is read once.
    bool TakeChain(PageNumber first, std::uint64_t spilled)
    {
        const std::uint64_t perPage = m_layout.usable - kPageNumberSize;
        const std::uint64_t pages = (spilled + perPage - 1) / perPage;
        if (pages > ChainFrom(first))
            return false;
        PageNumber page = first;
        for (std::uint64_t taken = 0; taken < pages; ++taken, page = m_next[page]) {
            if (m_inChain[page])
                return false;
            m_inChain[page] = true;
        }
        return true;
    }

    // Each page of a chain taken gives all but its link to the next, until the payload is whole.
    void ReadChain(PageNumber first, std::uint64_t size, std::vector<BYTE>& payload)
    {
        PageNumber page = first;
        while (payload.size() < size) {
            const std::span<const BYTE> content = ReadPage(page, m_overflow);
            const std::size_t taken = static_cast<std::size_t>(
                std::min<std::uint64_t>(content.size() - kPageNumberSize, size - payload.size()));
            const auto bytes = content.subspan(kPageNumberSize, taken);
            payload.insert(payload.end(), bytes.begin(), bytes.end());
            page = m_next[page];
        }
    }

    static constexpr PageNumber kUnknownChain = 0xFFFFFFFF;
    static constexpr PageNumber kFollowedChain = 0xFFFFFFFE; // on the path being followed

    PageFile& m_file;
    const std::uint64_t m_size;
    std::uint64_t m_budget; // of the rows' memory
    std::array<BYTE, kFileHeaderSize> m_header{};
    Layout m_layout;
    std::vector<BYTE> m_page;
    std::vector<BYTE> m_overflow;
    std::vector<PageNumber> m_next;
    std::vector<PageNumber> m_chainFrom;
    std::vector<bool> m_inChain;
    std::vector<PageNumber> m_interiors;
    std::vector<PageNumber> m_leaves;
    std::vector<PageNumber> m_trunkLike; // pages that would read as trunks of the free list
    PageNumber m_lastListable = 0;
    std::vector<std::size_t> m_cells; // of the page at hand
    std::vector<bool> m_triedCells;   // of the leaf at hand
    std::vector<PageNumber> m_listed; // on the trunk at hand
    std::vector<PageRow> m_rows;
};

} // namespace

struct LeafPages::Scan {
    explicit Scan(const std::filesystem::path& file) : pages(file), scan(pages) {}

    PageFile pages;
    PageScan scan;
};

LeafPages::LeafPages(const std::filesystem::path& file, Clock::time_point deadline)
{
    try {
        m_scan = std::make_unique<Scan>(file);
    } catch (const StoreError& error) {
        if (error.Kind() == Failure::NoMemory)
            throw std::bad_alloc();
        throw;
    }
    m_scan->pages.SetDeadline(deadline);
    m_ranOutOfTime = m_scan->scan.ReadLayout();
}

LeafPages::~LeafPages() = default;

std::uint64_t LeafPages::FileSize() const
{
    return m_scan->scan.FileSize();
}

bool LeafPages::HeaderPageSizeHolds() const
{
    return m_scan->scan.HeaderPageSizeHolds();
}

LeafRows LeafPages::Rows(Clock::time_point deadline)
{
    m_scan->pages.SetDeadline(deadline);
    LeafRows rows = m_scan->scan.Rows();
    rows.ranOutOfTime = rows.ranOutOfTime || m_ranOutOfTime;
    return rows;
}

} // namespace platform
