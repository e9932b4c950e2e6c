// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

namespace ordano {

/// The exercises' random draws: reseeded from the clock before every draw, each draw a
/// number r with 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;
};

class ClockRandom final : public RandomSource {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 m_engine{std::random_device{}()};
};

/// Candidate number floor(r x count) among @p count (0-based), so each is equally likely.
int pickIndex(double r, int count);

RandomSource& currentRandom();
void setRandom(RandomSource* random); // null puts back the clock-seeded one

} // namespace ordano
