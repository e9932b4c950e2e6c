// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace qortmidi {

/// The handle bookkeeping every driver shares: one current handle, superseded by the
/// next open and made invalid by a close.
class HandleKeeper {
public:
    std::int32_t issue()
    {
        m_last = m_last == std::numeric_limits<std::int32_t>::max() ? 1 : m_last + 1;
        m_current = m_last;
        return m_current;
    }
    bool valid(std::int32_t handle) const { return handle != 0 && handle == m_current; }
    bool release(std::int32_t handle)
    {
        if (!valid(handle))
            return false;
        m_current = 0;
        return true;
    }

private:
    std::int32_t m_last = 0;
    std::int32_t m_current = 0;
};

} // namespace qortmidi
