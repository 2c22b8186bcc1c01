/*
 * Builds .bmp and .ico files as strings of bytes, joined from little-endian fields. Both formats
 * share InfoHeader and ColorRows: a bitmap has rows of 24 bits a pixel, an icon image has rows of
 * 32 bits followed by a mask of one bit a pixel. The rows are encoded before the headers that
 * state their size or offset.
 */
#include "tools/pictures/dib.h"

#include <climits>

namespace pictures {
namespace {

constexpr DWORD kFileHeaderSize = 14;
constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kIconHeaderSize = 6;
constexpr DWORD kIconEntrySize = 16;
constexpr WORD kIconFileType = 1;
constexpr WORD kPlanes = 1;
constexpr WORD kOpaqueDepth = 24;
constexpr WORD kAlphaDepth = 32;

template <class Field>
std::string LittleEndian(std::size_t value)
{
    std::string bytes;
    // Lowest byte first: as a WORD, 0x1234 becomes 34 12. Bits beyond the field's width are
    // dropped.
    for (std::size_t i = 0; i < sizeof(Field); ++i)
        bytes += static_cast<char>(value >> (i * CHAR_BIT));
    return bytes;
}

constexpr auto Byte = LittleEndian<BYTE>;
constexpr auto Word = LittleEndian<WORD>;
constexpr auto Dword = LittleEndian<DWORD>;

// The fields left zero say: uncompressed, no resolution, no palette.
std::string InfoHeader(SIZE size, WORD depth)
{
    std::string header =
        Dword(kInfoHeaderSize) + Dword(size.cx) + Dword(size.cy) + Word(kPlanes) + Word(depth);
    // The fields above take 16 bytes; the other 24 are filled with zeros.
    header.resize(kInfoHeaderSize);
    return header;
}

// Rows run from the bottom up, each padded to whole double words.
std::string Rows(const Image& image, const auto& encodeRow)
{
    std::string rows;
    for (LONG y = image.size.cy - 1; y >= 0; --y) {
        rows += encodeRow(std::span(&image.At(0, y), image.size.cx));
        // The unsigned negation gives the distance to the next multiple of 4: a row of three
        // 24-bit pixels has 9 bytes and gets 3 more. Earlier rows are already padded, so the total
        // length serves as well as the row's own.
        rows.append(-rows.size() % sizeof(DWORD), '\0');
    }
    return rows;
}

std::string ColorRows(const Image& image, WORD depth)
{
    return Rows(image, [depth](std::span<const Pixel> row) {
        std::string bytes;
        for (const auto& [color, alpha] : row) {
            bytes += Byte(color.blue) + Byte(color.green) + Byte(color.red);
            if (depth == kAlphaDepth)
                bytes += Byte(alpha);
        }
        return bytes;
    });
}

std::string MaskRows(const Image& image)
{
    return Rows(image, [](std::span<const Pixel> row) {
        // Rounded up to whole bytes: 17 pixels take 3.
        std::string bits((row.size() + CHAR_BIT - 1) / CHAR_BIT, '\0');
        for (std::size_t x = 0; x < row.size(); ++x) {
            // A set bit marks a transparent pixel, and the leftmost pixel has the highest bit:
            // pixel 10 is bit 0x20 of byte 1.
            if (row[x].alpha == 0)
                bits[x / CHAR_BIT] |= static_cast<char>(0x80 >> x % CHAR_BIT);
        }
        return bits;
    });
}

// An icon's header counts the rows of its colours and of its mask together.
std::string IconImage(const Image& image)
{
    return InfoHeader({image.size.cx, 2 * image.size.cy}, kAlphaDepth) +
           ColorRows(image, kAlphaDepth) + MaskRows(image);
}

} // namespace

// The alpha is left out, so a picture with transparent parts has to go through Flatten first.
std::string EncodeBitmap(const Image& image)
{
    constexpr DWORD kRowsOffset = kFileHeaderSize + kInfoHeaderSize;
    const std::string rows = ColorRows(image, kOpaqueDepth);
    return "BM" + Dword(kRowsOffset + rows.size()) + Dword(0) + Dword(kRowsOffset) +
           InfoHeader(image.size, kOpaqueDepth) + rows;
}

std::string EncodeIcon(std::span<const Image> images)
{
    // Known from the number of images alone, so offsets can be given while the contents still
    // grow: with two images, the first starts at 6 + 2 * 16 = 38.
    const std::size_t directorySize = kIconHeaderSize + images.size() * kIconEntrySize;
    std::string directory = Word(0) + Word(kIconFileType) + Word(images.size());
    std::string contents;
    for (const Image& image : images) {
        const std::string encoded = IconImage(image);
        // A side of 256 pixels becomes 0 in its byte, which is how the format spells 256. Word(0)
        // covers two fields of one byte, the palette size and a reserved one.
        directory += Byte(image.size.cx) + Byte(image.size.cy) + Word(0) + Word(kPlanes) +
                     Word(kAlphaDepth) + Dword(encoded.size()) +
                     Dword(directorySize + contents.size());
        contents += encoded;
    }
    return directory + contents;
}

} // namespace pictures
