// An open key under the program's root in the registry. Where the key could not be opened, reads
// give nothing and writes are lost: no registry failure is ever the user's concern.
#pragma once

#include "platform/registry.h"

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// The path under HKEY_CURRENT_USER of one of the program's keys, such as u"prefs".
std::u16string RegistryPath(std::u16string_view name);

class RegistryKey {
public:
    static RegistryKey Open(std::u16string_view name);
    static RegistryKey OpenOrCreate(std::u16string_view name);
    static void Delete(std::u16string_view name);

    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    bool Existed() const { return m_existed; }
    // Stores what was written through the key, and gives whether it was stored. A key that is not
    // closed so is closed when it ends, whatever comes of that.
    bool Close();

    std::optional<std::vector<BYTE>> ReadBytes(const WCHAR* name) const;
    void WriteBytes(const WCHAR* name, DWORD type, std::span<const std::byte> bytes) const;

    // Gives nothing unless the value is exactly as large as a T. Its type is not examined.
    template <class T>
    std::optional<T> Read(const WCHAR* name) const
    {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        T value{};
        if (!ReadExactly(name, std::as_writable_bytes(std::span(&value, 1))))
            return std::nullopt;
        return value;
    }

    template <class T>
    void Write(const WCHAR* name, DWORD type, const T& value) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        WriteBytes(name, type, std::as_bytes(std::span(&value, 1)));
    }

private:
    RegistryKey(HKEY key, bool existed) : m_key(key), m_existed(existed) {}

    bool ReadExactly(const WCHAR* name, std::span<std::byte> bytes) const;

    HKEY m_key;
    bool m_existed;
};
