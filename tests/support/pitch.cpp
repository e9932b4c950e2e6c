// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pitch.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace ordano::testing {

namespace {

// Measures pitch, level, onset and silence in recorded mono samples. The two pitch finders share
// one path: spectrumOf windows a stretch of samples, pads it with zeros and runs fft, the finder
// picks a bin between its limits, and refinedPeakHz turns that bin into a frequency finer than the
// bin spacing. fundamentalHz weighs the harmonics of each candidate, while strongestHz takes the
// largest single bin. The level functions work on the samples directly, and onsetAt builds on rms.
void fft(std::vector<std::complex<double>>& a)
{
    // Must be a power of two, since both the reordering and the doubling below rely on it;
    // spectrumOf passes 2^17.
    const std::size_t n = a.size();
    // Puts the values in bit-reversed order, with j counting as i does but from the top bit down.
    // For n = 8, index 1 (001) trades places with 4 (100), and 3 with 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swaps each pair once; without the test the second visit would undo the first.
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into one of len, in place, until one spans
    // the whole array.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

} // namespace

namespace {

struct Spectrum {
    std::vector<double> mag;
    double binHz;
};

Spectrum spectrumOf(const std::vector<float>& samples, std::size_t first, std::size_t count,
                    int rate)
{
    constexpr std::size_t kSize = 1 << 17; // zero padding: 0.34 Hz bins at 44.1 kHz
    std::vector<std::complex<double>> a(kSize);
    // A start beyond the recording leaves the array all zeros, and so the spectrum too.
    if (first < samples.size()) {
        count = std::min({count, samples.size() - first, kSize});
        for (std::size_t i = 0; i < count; ++i) {
            // The Hann window fades both ends to zero, so that cutting a note out of the recording
            // does not smear its peaks.
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (count - 1));
            a[i] = samples[first + i] * hann;
        }
    }
    fft(a);
    // For real samples the upper half only mirrors the lower one, so half the bins are kept.
    Spectrum s{std::vector<double>(kSize / 2), static_cast<double>(rate) / kSize};
    for (std::size_t i = 0; i < s.mag.size(); ++i)
        s.mag[i] = std::abs(a[i]);
    return s;
}

double refinedPeakHz(const Spectrum& s, std::size_t best)
{
    const std::vector<double>& mag = s.mag;
    // The bin handed in may lie beside its peak, because fundamentalHz also scores neighbouring
    // bins.
    while (best + 1 < mag.size() && mag[best + 1] > mag[best])
        ++best;
    while (best > 1 && mag[best - 1] > mag[best])
        --best;
    const double l = mag[best - 1];
    const double c = mag[best];
    const double r = mag[best + 1];
    // Fits a parabola through the peak and its two neighbours. With l = 2, c = 4 and r = 3, denom
    // is -3 and the offset 0.5 * -1 / -3, about 0.17 of a bin towards the larger neighbour.
    const double denom = l - 2.0 * c + r;
    const double offset = denom != 0.0 ? 0.5 * (l - r) / denom : 0.0;
    return (static_cast<double>(best) + offset) * s.binHz;
}

} // namespace

double fundamentalHz(const std::vector<float>& samples, std::size_t first, std::size_t count,
                     int rate, double lowHz, double highHz)
{
    const Spectrum s = spectrumOf(samples, first, count, rate);
    const std::vector<double>& mag = s.mag;
    const auto lowBin = static_cast<std::size_t>(lowHz / s.binHz);
    const auto highBin = static_cast<std::size_t>(highHz / s.binHz);
    constexpr int kHarmonics = 4;
    std::size_t best = lowBin;
    double bestScore = -1e300;
    for (std::size_t bin = lowBin; bin <= highBin; ++bin) {
        double score = 0.0;
        for (int h = 1; h <= kHarmonics; ++h) {
            const std::size_t hb = bin * h;
            if (hb + 1 >= mag.size())
                break;
            // Each harmonic is taken at its local peak, so a slightly sharp partial counts.
            score += std::log(1e-9 + std::max({mag[hb - 1], mag[hb], mag[hb + 1]}));
        }
        if (score > bestScore) {
            bestScore = score;
            best = bin;
        }
    }
    // Settle on the local maximum of the plain spectrum, then interpolate.
    return refinedPeakHz(s, best);
}

double strongestHz(const std::vector<float>& samples, std::size_t first, std::size_t count,
                   int rate, double lowHz, double highHz)
{
    const Spectrum s = spectrumOf(samples, first, count, rate);
    const auto lowBin = static_cast<std::size_t>(lowHz / s.binHz);
    // Stops one bin short of the last, as refinedPeakHz reads the bin above the peak.
    const auto highBin = std::min(static_cast<std::size_t>(highHz / s.binHz), s.mag.size() - 2);
    std::size_t best = lowBin;
    for (std::size_t bin = lowBin; bin <= highBin; ++bin)
        if (s.mag[bin] > s.mag[best])
            best = bin;
    return refinedPeakHz(s, best);
}

double rms(const std::vector<float>& samples, std::size_t first, std::size_t count)
{
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t i = first; i < samples.size() && i < first + count; ++i, ++n)
        sum += static_cast<double>(samples[i]) * samples[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

std::size_t onsetAt(const std::vector<float>& samples, std::size_t from, double threshold, int rate)
{
    // A window of 10 ms moved by a quarter of its length: 441 samples and steps of 110 at 44.1
    // kHz. The result is the start of the first loud window, so the sound itself may begin a
    // little later.
    const std::size_t window = static_cast<std::size_t>(rate / 100);
    for (std::size_t i = from; i + window <= samples.size(); i += window / 4)
        if (rms(samples, i, window) > threshold)
            return i;
    // The size of the recording stands for no onset found.
    return samples.size();
}

std::size_t longestSilentRun(const std::vector<float>& samples, std::size_t first,
                             std::size_t count)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = first; i < samples.size() && i < first + count; ++i) {
        // A single sample at or above the limit starts the count again.
        run = std::fabs(samples[i]) < 1e-6f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

double peak(const std::vector<float>& samples)
{
    double p = 0.0;
    for (float s : samples)
        p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

} // namespace ordano::testing
