// Base of the objects that hold the device's state. The platform's calls are free functions, so
// each finds its state through Current().
#pragma once

#include <cassert>

namespace platform {

template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return s_current != nullptr; }

    static Derived& Current()
    {
        assert(Exists() && "no platform::Device exists");
        return static_cast<Derived&>(*s_current);
    }

protected:
    Service()
    {
        assert(!Exists() && "a platform::Device exists already");
        s_current = this;
    }

    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

} // namespace platform
