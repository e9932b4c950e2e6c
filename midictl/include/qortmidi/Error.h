// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qortmidi/qortmidi_export.h>

#include <stdexcept>

namespace qortmidi {

/// An error raised to the caller, carrying the classic run-time error number
/// and its classic text as what(): 6 "Overflow", 9 "Subscript out of range",
/// 394 "Property is write-only".
class QORTMIDI_EXPORT Error : public std::runtime_error {
public:
    explicit Error(int number);
    int number() const noexcept { return m_number; }

private:
    int m_number;
};

} // namespace qortmidi
