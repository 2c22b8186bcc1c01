// Whole files, read and written. A failure is thrown, with the file's name.
#pragma once

#include <filesystem>
#include <span>
#include <string>

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, std::span<const std::byte> bytes);
