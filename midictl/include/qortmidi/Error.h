#pragma once

#include <qortmidi/qortmidi_export.h>

#include <stdexcept>

namespace qortmidi {

/// An error raised to the caller, carrying the classic run-time error number
/// (6 overflow, 9 subscript out of range, 394 property is read-only).
class QORTMIDI_EXPORT Error : public std::runtime_error {
public:
    explicit Error(int number);
    int number() const noexcept { return m_number; }

private:
    int m_number;
};

} // namespace qortmidi
