// The generator behind rand and srand.
#pragma once

#include "platform/kernel/service.h"

#include <random>

namespace platform {

class RandomNumbers : public Service<RandomNumbers> {
public:
    void Seed(unsigned seed) { m_engine.seed(seed); }
    int Next() { return static_cast<int>(m_engine()); }

private:
    static constexpr std::size_t kBits = 15;

    // Each draw has 15 bits, so Next gives 0 to 32767 and its cast to int cannot overflow.
    std::independent_bits_engine<std::mt19937, kBits, unsigned> m_engine;
};

} // namespace platform
