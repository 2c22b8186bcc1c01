/*
 * Unpacks single game records from resources that each hold a block of them as one zlib stream.
 * LoadSolRecord looks up the unpacked sizes, finds the block by division and inflates from its
 * beginning, since the stream cannot be entered in the middle. Nothing is kept between calls, so
 * each one repeats this work.
 */
#include "engine/database.h"

#include "appstate/app_state.h"
#include "engine/byte_stream.h"
#include "engine/record_format.h"
#include "platform/resources.h"

#define ZLIB_CONST
#include <zlib.h>

namespace {

// Cannot be copied because zlib's internal state points back to its z_stream.
class Inflater {
public:
    explicit Inflater(std::span<const BYTE> compressed)
    {
        m_stream.next_in = compressed.data();
        m_stream.avail_in = static_cast<uInt>(compressed.size());
        m_status = inflateInit(&m_stream);
    }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Whether the stream had enough bytes left to fill the buffer.
    bool Fill(std::span<BYTE> buffer)
    {
        // Covers a failed start, an earlier error and a stream that has already ended.
        if (m_status != Z_OK)
            return false;
        m_stream.next_out = buffer.data();
        m_stream.avail_out = static_cast<uInt>(buffer.size());
        m_status = inflate(&m_stream, Z_NO_FLUSH);
        return (m_status == Z_OK || m_status == Z_STREAM_END) && m_stream.avail_out == 0;
    }

private:
    z_stream m_stream{};
    int m_status;
};

std::vector<WORD> LoadRecordSizes()
{
    const auto bytes = LoadResourceData(kRecordSizesResource, kRecordSizesType);
    return ByteReader(bytes).ReadTable<WORD>(bytes.size() / sizeof(WORD));
}

} // namespace

std::span<const BYTE> LoadResourceData(UINT number, const WCHAR* typeName)
{
    const HRSRC resource = FindResourceW(g_hInst, MAKEINTRESOURCE(number), typeName);
    if (!resource)
        return {};
    return {static_cast<const BYTE*>(LockResource(LoadResource(g_hInst, resource))),
            SizeofResource(g_hInst, resource)};
}

std::optional<std::vector<BYTE>> LoadSolRecord(int index)
{
    const std::vector<WORD> sizes = LoadRecordSizes();
    // A missing size table is empty, so every index is refused here.
    if (index < 0 || index >= std::ssize(sizes))
        return std::nullopt;

    // If a block held 10 records, index 23 would be in block 2 and the loop would run from 20 to
    // 23.
    const int block = index / kRecordsPerBlock;
    Inflater stream(LoadResourceData(kDatabaseResource + block, kDatabaseType));
    std::vector<BYTE> record;
    // The block's earlier records pass through the same buffer.
    for (int current = block * kRecordsPerBlock; current <= index; ++current) {
        record.resize(sizes[current]);
        if (!stream.Fill(record))
            return std::nullopt;
    }
    return record;
}
