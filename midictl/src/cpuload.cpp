#include "cpuload.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>

namespace qortmidi {

std::optional<CpuTimes> parseCpuTimes(std::string_view stat)
{
    if (!stat.starts_with("cpu "))
        return std::nullopt;
    stat.remove_prefix(4);
    stat = stat.substr(0, stat.find('\n'));
    // user nice system idle iowait irq softirq steal; guest time is counted in user already.
    std::uint64_t fields[8] = {};
    int read = 0;
    for (; read < 8; ++read) {
        const std::size_t start = stat.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        stat.remove_prefix(start);
        const auto [end, error] =
            std::from_chars(stat.data(), stat.data() + stat.size(), fields[read]);
        if (error != std::errc())
            return std::nullopt;
        stat.remove_prefix(static_cast<std::size_t>(end - stat.data()));
    }
    if (read < 4) // kernels before 2.6 gave four fields; fewer is not this file
        return std::nullopt;
    CpuTimes times;
    for (const std::uint64_t field : fields)
        times.total += field;
    times.idle = fields[3] + fields[4];
    return times;
}

std::optional<double> busyShare(const CpuTimes& before, const CpuTimes& after)
{
    if (after.total <= before.total || after.idle < before.idle)
        return std::nullopt;
    const double total = static_cast<double>(after.total - before.total);
    const double idle = static_cast<double>(after.idle - before.idle);
    return idle >= total ? 0.0 : 1.0 - idle / total;
}

double CpuLoad::sample()
{
    // The first line is all we need; the kernel writes the whole file, a few kilobytes.
    char text[512];
    ssize_t got = -1;
    if (const int fd = ::open("/proc/stat", O_RDONLY | O_CLOEXEC); fd >= 0) {
        got = ::read(fd, text, sizeof text);
        ::close(fd);
    }
    const std::optional<CpuTimes> now =
        got > 0 ? parseCpuTimes(std::string_view(text, static_cast<std::size_t>(got)))
                : std::nullopt;
    std::optional<double> share;
    if (now && m_last)
        share = busyShare(*m_last, *now);
    if (now)
        m_last = now;
    return share.value_or(-1.0);
}

} // namespace qortmidi
