// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/randomsource.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ordano {

namespace {
RandomSource* g_random = nullptr;
}

void ClockRandom::reseed()
{
    // Mixed with the previous state, so two reseeds in the same clock tick still differ.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::uint64_t>(ticks) ^ m_engine());
}

double ClockRandom::next()
{
    return std::generate_canonical<double, 53>(m_engine);
}

int pickIndex(double r, int count)
{
    if (count <= 0)
        return -1;
    const int index = static_cast<int>(std::floor(r * count));
    return std::clamp(index, 0, count - 1);
}

RandomSource& currentRandom()
{
    static ClockRandom real;
    return g_random ? *g_random : real;
}

void setRandom(RandomSource* random)
{
    g_random = random;
}

} // namespace ordano
