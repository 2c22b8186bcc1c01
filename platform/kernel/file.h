// An open file, and the rules by which several handles share one.
#pragma once

#include "platform/kernel/kernel_objects.h"

#include <sys/stat.h>

#include <filesystem>

namespace platform {

DWORD AttributesOf(mode_t mode);

struct FileRequest {
    std::filesystem::path path; // on the host
    DWORD access = 0;
    DWORD shareMode = 0;
    DWORD disposition = 0;
    DWORD attributes = 0;
};

class File : public KernelObject {
public:
    File(int descriptor, FileRequest request)
        : m_descriptor(descriptor), m_request(std::move(request))
    {
    }
    ~File() override;

    int Descriptor() const { return m_descriptor; }
    const FileRequest& Request() const { return m_request; }

private:
    const int m_descriptor;
    const FileRequest m_request;
};

class OpenFiles : public Service<OpenFiles> {
public:
    // Null, with the last error set, on failure.
    std::shared_ptr<File> Open(const FileRequest& request);

private:
    bool MayShare(const FileRequest& request) const;

    std::mutex m_mutex;
    std::vector<std::weak_ptr<File>> m_files;
};

} // namespace platform
