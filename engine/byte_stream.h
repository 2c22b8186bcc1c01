// Reads and writes the packed bytes of game records and saved games.
#pragma once

#include "platform/types.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

// Reading past the end gives zeros and empty tables, and is remembered.
class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes) : m_rest(bytes) {}

    template <class T>
    T Read()
    {
        // If too few bytes are left, Take gives an empty span, nothing is copied and these zeros
        // are the result.
        T value{};
        std::ranges::copy(Take(sizeof value), reinterpret_cast<BYTE*>(&value));
        return value;
    }

    template <class T>
    std::vector<T> ReadTable(std::size_t count)
    {
        // All or nothing: three WORDs asked of five remaining bytes give an empty table, not two
        // entries.
        const auto bytes = Take(count * sizeof(T));
        std::vector<T> table(bytes.size() / sizeof(T));
        std::ranges::copy(bytes, reinterpret_cast<BYTE*>(table.data()));
        return table;
    }

    std::string ReadCString()
    {
        const auto text = Take(std::ranges::find(m_rest, 0) - m_rest.begin());
        // Steps over the terminator. If there was none, the text took all the rest and this step
        // records the overrun.
        Skip(1);
        return {text.begin(), text.end()};
    }

    // The span points into the reader's source, which must outlive it.
    std::span<const BYTE> ReadCountedString() { return Take(Read<WORD>()); }

    void Skip(std::size_t size) { Take(size); }

    bool EndedExactly() const { return m_rest.empty() && !m_overrun; }

private:
    std::span<const BYTE> Take(std::size_t size)
    {
        if (size > m_rest.size()) {
            // The rest stays where it was, so a smaller read may still succeed; only EndedExactly
            // tells of the failure afterwards.
            m_overrun = true;
            return {};
        }
        const auto taken = m_rest.first(size);
        m_rest = m_rest.subspan(size);
        return taken;
    }

    std::span<const BYTE> m_rest;
    bool m_overrun = false;
};

class ByteWriter {
public:
    template <class T>
    void Write(const T& value)
    {
        WriteTable(std::span(&value, 1));
    }

    template <class Table>
    void WriteTable(const Table& table)
    {
        // Writes the elements in their memory layout and no count, so the reader must learn the
        // length elsewhere.
        for (const std::byte byte : std::as_bytes(std::span(table)))
            m_bytes.push_back(std::to_integer<BYTE>(byte));
    }

    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};
