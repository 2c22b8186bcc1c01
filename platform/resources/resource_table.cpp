/*
 * Parses the program's resource files into one list and answers the resource calls from it. The
 * constructor walks each file's entries, then builds two indexes that hold places in the finished
 * list, so the list must keep its order from then on. A search by name and type gives a handle,
 * and the size and load calls turn that handle back into bytes. Modules other than the program
 * have no table and find nothing. The bytes are views into the files' memory, not copies.
 */
#include "platform/resources/resource_table.h"

#include "platform/kernel/handle_table.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr UINT kStringsPerBlock = 16;

const ResourceTable* TableOf(HMODULE module)
{
    const bool isProgram = !module || module == Modules::Program();
    return isProgram ? &ResourceTable::Current() : nullptr;
}

std::span<const Resource> ResourcesOf(HMODULE module)
{
    const ResourceTable* table = TableOf(module);
    return table ? table->All() : std::span<const Resource>();
}

// The type goes in the high word and the name in the low one: type 5 with name 7 gives 0x00050007.
// If either is a text there is no key, and only the scan in Find can reach the resource.
std::optional<DWORD> NumberKey(const NameOrNumber& name, const NameOrNumber& type)
{
    const WORD* nameNumber = std::get_if<WORD>(&name);
    const WORD* typeNumber = std::get_if<WORD>(&type);
    if (!nameNumber || !typeNumber)
        return std::nullopt;
    return DWORD{*typeNumber} << 16 | *nameNumber;
}

bool Matches(const NameOrNumber& stored, const WCHAR* wanted)
{
    if (const WORD* number = std::get_if<WORD>(&stored))
        return MAKEINTRESOURCE(*number) == wanted;
    // A wanted number is not an address, so it must be ruled out before the comparison reads it as
    // text.
    return !IS_INTRESOURCE(wanted) && EqualsIgnoringCase(std::get<std::u16string>(stored), wanted);
}

bool Matches(const Resource& resource, const WCHAR* name, const WCHAR* type)
{
    return Matches(resource.name, name) && Matches(resource.type, type);
}

std::span<const BYTE> BytesOf(HMODULE module, HRSRC handle)
{
    const ResourceTable* table = TableOf(module);
    const Resource* found = table ? table->Find(handle) : nullptr;
    return found ? found->bytes : std::span<const BYTE>();
}

// Each string is a count of characters and then the characters, so those before the wanted one
// have to be stepped over. A block that ends early gives an empty text.
std::u16string_view StringInBlock(std::span<const BYTE> block, UINT index)
{
    ByteReader reader(block);
    for (UINT skipped = 0; skipped < index; ++skipped)
        reader.Skip(reader.Word() * sizeof(WCHAR));
    const auto text = reader.Bytes(reader.Word() * sizeof(WCHAR));
    return {reinterpret_cast<const WCHAR*>(text.data()), text.size() / sizeof(WCHAR)};
}

} // namespace

ResourceTable::ResourceTable(std::span<const ResourceFile> files)
{
    for (const ResourceFile file : files)
        AddFile(file);
    for (std::size_t place = 0; place < m_resources.size(); ++place) {
        const Resource& resource = m_resources[place];
        // A repeated key keeps its first place, so the index gives the same answer as a scan in
        // search order.
        if (const auto key = NumberKey(resource.name, resource.type))
            m_numbered.try_emplace(*key, place);
        m_handles.emplace(resource.handle, place);
    }
}

const Resource* ResourceTable::Find(const WCHAR* name, const WCHAR* type) const
{
    if (IS_INTRESOURCE(name) && IS_INTRESOURCE(type)) {
        const auto number = [](const WCHAR* value) { return reinterpret_cast<UINT_PTR>(value); };
        const auto found = m_numbered.find(static_cast<DWORD>(number(type) << 16 | number(name)));
        return found == m_numbered.end() ? nullptr : &m_resources[found->second];
    }
    const auto found = std::ranges::find_if(
        m_resources, [&](const Resource& resource) { return Matches(resource, name, type); });
    return found == m_resources.end() ? nullptr : &*found;
}

const Resource* ResourceTable::Find(HRSRC handle) const
{
    const auto found = m_handles.find(handle);
    return found == m_handles.end() ? nullptr : &m_resources[found->second];
}

void ResourceTable::AddFile(ResourceFile file)
{
    for (ByteReader reader(file); !reader.AtEnd(); reader.Align(sizeof(DWORD))) {
        const DWORD dataSize = reader.Dword();
        const DWORD headerSize = reader.Dword();
        // The header's size includes the two size fields already read: a size of 32 leaves 24
        // bytes to take.
        ByteReader header(reader.Bytes(headerSize - sizeof dataSize - sizeof headerSize));
        // Braces evaluate from left to right, and the order matters: the type comes before the
        // name, and both calls advance the same reader.
        Resource resource{FromParam<HRSRC>(NewHandleId()), header.Name(), header.Name(),
                          reader.Bytes(dataSize)};
        if (!header.Failed() && !resource.bytes.empty())
            m_resources.push_back(std::move(resource));
    }
}

std::span<const BYTE> FindResourceBytes(HMODULE module, const WCHAR* name, const WCHAR* type)
{
    return BytesOf(module, FindResourceW(module, name, type));
}

std::span<const BYTE> ResourceBytesAt(const void* address)
{
    for (const Resource& resource : ResourceTable::Current().All()) {
        if (resource.bytes.data() == address)
            return resource.bytes;
    }
    return {};
}

// A block that one file holds does not hide the other strings of that block in the next.
std::u16string_view FindResourceString(HMODULE module, UINT id)
{
    // Id 35 is in block 35 / 16 + 1 = 3, at index 35 % 16 = 3.
    const WCHAR* block = MAKEINTRESOURCE(LOWORD(id) / kStringsPerBlock + 1);
    for (const Resource& resource : ResourcesOf(module)) {
        if (!Matches(resource, block, RT_STRING))
            continue;
        if (const auto text = StringInBlock(resource.bytes, id % kStringsPerBlock); !text.empty())
            return text;
    }
    return Fail<std::u16string_view>(ERROR_RESOURCE_NAME_NOT_FOUND);
}

} // namespace platform

using namespace platform;

HRSRC FindResourceW(HMODULE module, const WCHAR* name, const WCHAR* type)
{
    const ResourceTable* table = platform::TableOf(module);
    if (const platform::Resource* found = table ? table->Find(name, type) : nullptr)
        return found->handle;
    return Fail<HRSRC>(ERROR_RESOURCE_NAME_NOT_FOUND);
}

DWORD SizeofResource(HMODULE module, HRSRC resource)
{
    return static_cast<DWORD>(BytesOf(module, resource).size());
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource)
{
    return BytesOf(module, resource).data();
}

const void* LockResource(HGLOBAL loaded)
{
    return loaded;
}

INT_PTR LoadStringW(HINSTANCE module, UINT id, WCHAR* buffer, int size)
{
    const std::u16string_view text = FindResourceString(module, id);
    // Without a buffer the result is the address of the characters inside the resource, not a
    // length.
    if (!buffer)
        return ToParam(text.data());
    // A size of 0 would turn size - 1 into a huge count for the copy. With size 4, "Hello" is cut
    // to "Hel" and the result is 3.
    if (size <= 0)
        return 0;
    const std::size_t length = text.copy(buffer, size - 1);
    buffer[length] = 0;
    return static_cast<INT_PTR>(length);
}
