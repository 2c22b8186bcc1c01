// Reads the little-endian fields of a resource. A read past the end gives zeros and fails the
// reader for good, so a decoder needs to ask only once, at its end.
#pragma once

#include "platform/types.h"

#include <span>
#include <string>
#include <variant>

namespace platform {

// A field that holds either a text or, after the mark 0xFFFF, a number.
using NameOrNumber = std::variant<std::u16string, WORD>;

class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    WORD Word();
    DWORD Dword();
    SHORT Short() { return static_cast<SHORT>(Word()); }
    LONG Long() { return static_cast<LONG>(Dword()); }
    std::span<const BYTE> Bytes(std::size_t count); // empty past the end
    std::u16string String();                        // up to and over its terminator
    NameOrNumber Name();

    void Skip(std::size_t count) { Bytes(count); }
    // Counts from the first byte. Padding that is missing at the very end is no failure.
    void Align(std::size_t boundary);

    std::size_t Position() const { return m_position; }
    bool AtEnd() const { return m_position == m_bytes.size(); }
    bool Failed() const { return m_failed; }

private:
    std::span<const BYTE> m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace platform
