// A folder of the test's own in place of the user's runtime folder, where the program keeps a lock
// for each data folder that it looks for another instance on. The usual one comes back at the end.
#pragma once

#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <optional>
#include <string>

class RuntimeFolder {
public:
    RuntimeFolder()
    {
        if (const char* usual = std::getenv("XDG_RUNTIME_DIR"))
            m_usual = usual;
        setenv("XDG_RUNTIME_DIR", m_folder.Path().c_str(), 1);
    }

    ~RuntimeFolder()
    {
        if (m_usual)
            setenv("XDG_RUNTIME_DIR", m_usual->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    TemporaryFolder m_folder;
    std::optional<std::string> m_usual;
};
