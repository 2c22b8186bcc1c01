// A folder of the test's own in place of the user's runtime folder and the temporary folder, where
// the program keeps a lock for each data folder that it looks for another instance on. The usual
// ones come back at the end.
#pragma once

#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

class RuntimeFolder {
public:
    RuntimeFolder()
    {
        for (const char* name : kNames) {
            const char* usual = std::getenv(name);
            m_usual.push_back(usual ? std::optional<std::string>(usual) : std::nullopt);
            setenv(name, m_folder.Path().c_str(), 1);
        }
    }

    ~RuntimeFolder()
    {
        for (std::size_t index = 0; index < std::size(kNames); ++index) {
            if (m_usual[index])
                setenv(kNames[index], m_usual[index]->c_str(), 1);
            else
                unsetenv(kNames[index]);
        }
    }

    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    static constexpr const char* kNames[] = {"XDG_RUNTIME_DIR", "TMPDIR"};

    TemporaryFolder m_folder;
    std::vector<std::optional<std::string>> m_usual;
};
