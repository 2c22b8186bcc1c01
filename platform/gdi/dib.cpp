/*
 * Turns the bytes of an uncompressed picture into a Surface whose rows run from the top. The
 * header is read first and decides whether the format is accepted, then all the rows are taken as
 * one span and copied pixel by pixel. The reader moves forward through the bytes, so the steps
 * must keep this order. No surface is made until the format and the amount of data have been
 * checked.
 */
#include "platform/gdi/dib.h"

#include "platform/resources/byte_reader.h"

#include <climits>

namespace platform {
namespace {

constexpr DWORD kUncompressed = 0;
constexpr std::size_t kRowAlignment = 4;

struct DibHeader {
    DWORD size;
    LONG width;
    LONG height; // of an icon: the picture's and the mask's together
    WORD planes;
    WORD bitsPerPixel;
    DWORD compression;
};

DibHeader ReadHeader(ByteReader& reader)
{
    // Braces evaluate their contents from left to right, which keeps the reads in file order.
    // Arguments in parentheses would have no such guarantee.
    const DibHeader header{reader.Dword(), reader.Long(), reader.Long(),
                           reader.Word(),  reader.Word(), reader.Dword()};
    // The size covers the whole header, so a longer one is stepped over to reach the pixels: of 40
    // bytes, 20 are read above and 20 are skipped.
    reader.Skip(header.size - reader.Position());
    return header;
}

} // namespace

std::optional<Surface> DecodeDib(std::span<const BYTE> bytes, DibKind kind)
{
    ByteReader reader(bytes);
    const DibHeader header = ReadHeader(reader);
    const bool isIcon = kind == DibKind::Icon;
    const std::size_t pixelSize = isIcon ? 4 : 3;
    const SIZE size{header.width, isIcon ? header.height / 2 : header.height};
    if (header.compression != kUncompressed || header.bitsPerPixel != pixelSize * CHAR_BIT ||
        !Surface::IsValidSize(size))
        return std::nullopt;

    // Rows are padded to a multiple of four bytes. Five pixels of 3 bytes make 15, which rounds up
    // to 16.
    const std::size_t stride =
        (size.cx * pixelSize + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    const std::span rowsFromBottom = reader.Bytes(stride * size.cy);
    if (reader.Failed())
        return std::nullopt;

    Surface picture(size);
    Pixel* next = picture.Edit(picture.Bounds());
    // The last row stored is the top of the picture, so reading backwards lets the output pointer
    // simply run forward.
    for (int row = size.cy - 1; row >= 0; --row) {
        const BYTE* source = &rowsFromBottom[row * stride];
        for (int x = 0; x < size.cx; ++x, source += pixelSize) {
            const Pixel alpha = isIcon ? source[3] : 0;
            *next++ = alpha << kAlphaShift | ToPixel(RGB(source[2], source[1], source[0]));
        }
    }
    return picture;
}

} // namespace platform
