// Every line that the store writes on standard error. Each kind of line is said once in a session
// at most, so that a store that fails at every call does not fill the terminal.
#pragma once

#include "platform/registry/failure.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class StoreLines {
public:
    explicit StoreLines(std::filesystem::path home) : m_home(std::move(home)) {}

    // The file in use, and where the user's links lead it.
    void NothingIsKept(const std::string& because);
    void NotAFile(const StoreError& error);
    void CannotMake(const StoreError& error);
    // The call that failed is named where it was not on the file in use, or where asked to be.
    void CannotRead(const StoreError& error, const std::filesystem::path& file,
                    const std::filesystem::path& realFile, bool nameTheCall = false);
    void CannotWrite(const StoreError& error, const std::filesystem::path& file,
                     const std::filesystem::path& realFile);
    // Of a fresh file that was to take a damaged one's place beside it.
    void CannotWriteFresh(const StoreError& error, const std::filesystem::path& fresh);
    void HeldByAnother(const StoreError& error, const std::filesystem::path& file);
    void TookThePlaceOf(const std::filesystem::path& file);
    void WriteIsLost(const StoreError& error, const std::filesystem::path& file);
    void WriteSucceededWhenTriedAgain(const StoreError& first, const std::filesystem::path& file);

    void Replaced(std::size_t kept, const std::filesystem::path& aside);
    // Of a salvage that was whole or cut short, by memory or its time.
    void CopyServes(std::size_t kept, std::optional<Failure> cutShort);

private:
    static void Once(bool& said, const std::string& line);

    const std::filesystem::path m_home;
    bool m_saidNothingIsKept = false;
    bool m_saidAWriteIsLost = false;
    bool m_saidAWriteWasTriedAgain = false;
    bool m_saidAFileTookThePlace = false;
};

} // namespace platform
