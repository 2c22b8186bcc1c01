// The index of the program's resources, and the lookups by which the platform's decoders get at
// their bytes.
#pragma once

#include "platform/kernel/service.h"
#include "platform/resource_file.h"
#include "platform/resources.h"
#include "platform/resources/byte_reader.h"

#include <unordered_map>
#include <vector>

namespace platform {

struct Resource {
    HRSRC handle;
    NameOrNumber type;
    NameOrNumber name;
    std::span<const BYTE> bytes;
};

class ResourceTable : public Service<ResourceTable> {
public:
    explicit ResourceTable(std::span<const ResourceFile> files);

    // In the order of the search; several files may hold the same type and name.
    std::span<const Resource> All() const { return m_resources; }

    // The first in that order, or null.
    const Resource* Find(const WCHAR* name, const WCHAR* type) const;
    const Resource* Find(HRSRC handle) const;

private:
    void AddFile(ResourceFile file);

    std::vector<Resource> m_resources;
    // The pictures are looked up each time a card is painted, so numbers and handles are indexed.
    std::unordered_map<DWORD, std::size_t> m_numbered;
    std::unordered_map<HRSRC, std::size_t> m_handles;
};

// Empty, with the last error set, when the module has no such resource.
std::span<const BYTE> FindResourceBytes(HMODULE module, const WCHAR* name, const WCHAR* type);

// From an address that LoadResource gave to the end of its resource; empty for any other address.
std::span<const BYTE> ResourceBytesAt(const void* address);

// Empty when the module has no such string.
std::u16string_view FindResourceString(HMODULE module, UINT id);

} // namespace platform
