/*
 * Encodes a picture as a PNG in memory and writes it in one go. Each row becomes a filter byte and
 * three bytes per pixel, and the rows are compressed together into a single data chunk.
 */
#include "tests/support/screenshot.h"

#include <zlib.h>

#include <fstream>
#include <string>

namespace {

std::string BigEndian(std::uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

const Bytef* BytesOf(const std::string& text)
{
    return reinterpret_cast<const Bytef*>(text.data());
}

// The length counts the data alone, but the checksum covers the type as well.
std::string Chunk(const char* type, const std::string& data)
{
    const std::string body = type + data;
    return BigEndian(data.size()) + body + BigEndian(crc32(0, BytesOf(body), body.size()));
}

std::string Deflate(const std::string& data)
{
    uLongf size = compressBound(data.size());
    std::string packed(size, '\0');
    // The size goes in as the room available and comes out as the bytes used.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, BytesOf(data), data.size());
    packed.resize(size);
    return packed;
}

} // namespace

void SavePng(platform::PixelView picture, const std::filesystem::path& path)
{
    const auto [width, height] = picture.size;
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // unfiltered
        // Drops the top byte: 0x00112233 gives 11 22 33.
        for (int x = 0; x < width; ++x)
            rows += BigEndian(picture.pixels[y * width + x]).substr(1);
    }
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    std::ofstream(path, std::ios::binary)
        << "\x89PNG\r\n\x1A\n"
        << Chunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgb)
        << Chunk("IDAT", Deflate(rows)) << Chunk("IEND", "");
}
