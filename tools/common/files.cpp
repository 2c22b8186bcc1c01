/*
 * Opens files in binary mode, so that bytes pass without any translation of line endings.
 */
#include "tools/common/files.h"

#include <fstream>

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWholeFile(const std::filesystem::path& path, std::span<const std::byte> bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // The destructor would swallow a late failure; flushing here reports it, and a failed opening
    // too.
    if (!file.flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}
