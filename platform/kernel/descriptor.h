// A file descriptor that closes with its owner.
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// A negative number stands for holding nothing, so such an owner closes nothing. The declared move
// operations leave the class without copies, which keeps two owners from closing the same number.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // The swap hands the old descriptor to the other object, whose destructor closes it.
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    explicit operator bool() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

} // namespace platform
