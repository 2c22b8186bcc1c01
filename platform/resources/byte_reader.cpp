/*
 * Reads little-endian numbers, strings and names from a span of bytes, each read going through
 * Bytes, which moves the position on. A read past the end gives zero or nothing, marks the reader
 * failed and moves it to the end, so callers can check once after several reads.
 */
#include "platform/resources/byte_reader.h"

#include <algorithm>

namespace platform {
namespace {

constexpr WORD kNumberMark = 0xFFFF;

} // namespace

WORD ByteReader::Word()
{
    const auto bytes = Bytes(sizeof(WORD));
    return bytes.empty() ? 0 : bytes[0] | bytes[1] << 8;
}

DWORD ByteReader::Dword()
{
    // Read in separate statements, as the order in which a call's arguments are evaluated is not
    // fixed.
    const WORD low = Word();
    const WORD high = Word();
    return m_failed ? 0 : MAKELONG(low, high);
}

std::span<const BYTE> ByteReader::Bytes(std::size_t count)
{
    // The position never passes the size, so the subtraction cannot wrap, as a sum with a huge
    // count could.
    if (count > m_bytes.size() - m_position) {
        m_position = m_bytes.size();
        m_failed = true;
        return {};
    }
    m_position += count;
    return m_bytes.subspan(m_position - count, count);
}

std::u16string ByteReader::String()
{
    std::u16string text;
    // Word gives 0 past the end too, so an unterminated string ends the loop, with the reader
    // marked failed.
    while (const WCHAR unit = Word())
        text += unit;
    return text;
}

NameOrNumber ByteReader::Name()
{
    // Peeks through a copy, so that a string keeps its first unit. FF FF 05 00 gives the number 5.
    if (ByteReader(*this).Word() != kNumberMark)
        return String();
    Skip(sizeof kNumberMark);
    return Word();
}

void ByteReader::Align(std::size_t boundary)
{
    // Rounds up from the span's start: with a boundary of 4, 5 becomes 8 and 8 stays. Padding
    // missing at the end is no failure.
    m_position = std::min((m_position + boundary - 1) / boundary * boundary, m_bytes.size());
}

} // namespace platform
