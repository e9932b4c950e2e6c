#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qortmidi {

/// The processors' time as the kernel counts it on the first line of /proc/stat, in clock
/// ticks: all of it, and the part they spent idle (waiting for I/O included).
struct CpuTimes {
    std::uint64_t total = 0;
    std::uint64_t idle = 0;
};

/// The counts of a /proc/stat text; empty when its first line is not the "cpu" total.
std::optional<CpuTimes> parseCpuTimes(std::string_view stat);

/// The share of the processors' time spent busy between two counts, 0 to 1; empty when no
/// time passed between them or the counts went back.
std::optional<double> busyShare(const CpuTimes& before, const CpuTimes& after);

/// How busy the machine has been since the last call: the share of all its processors' time
/// not spent idle, from /proc/stat. Negative on the first call and where the counts cannot be
/// read.
class CpuLoad {
public:
    double sample();

private:
    std::optional<CpuTimes> m_last;
};

} // namespace qortmidi
