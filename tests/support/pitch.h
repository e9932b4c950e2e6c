// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace ordano::testing {

/// The fundamental frequency (Hz) of a pitched sound between @p lowHz and @p highHz: the
/// peak of a harmonic product spectrum over a zero-padded, Hann-windowed DFT, refined by
/// parabolic interpolation. Works for instrument notes whose strongest partial is not the
/// fundamental.
double fundamentalHz(const std::vector<float>& samples, std::size_t first, std::size_t count,
                     int rate, double lowHz = 60.0, double highHz = 2000.0);

/// The frequency (Hz) of the strongest spectral peak between @p lowHz and @p highHz
/// (for sounds without a harmonic series, such as bells).
double strongestHz(const std::vector<float>& samples, std::size_t first, std::size_t count,
                   int rate, double lowHz, double highHz);

/// Root mean square of samples [first, first + count).
double rms(const std::vector<float>& samples, std::size_t first, std::size_t count);

/// The first sample index at or after @p from whose 10 ms window has an RMS above
/// @p threshold, or samples.size() when none does.
std::size_t onsetAt(const std::vector<float>& samples, std::size_t from, double threshold,
                    int rate);

/// The longest run of consecutive samples in [first, first + count) whose magnitude is
/// below 1e-6: inside a sounding note, a run of more than a few samples is a dropout.
std::size_t longestSilentRun(const std::vector<float>& samples, std::size_t first,
                             std::size_t count);

/// Peak absolute sample value.
double peak(const std::vector<float>& samples);

} // namespace ordano::testing
