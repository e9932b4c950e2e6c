// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/audiocapture.h"
#include "support/pitch.h"
#include "support/servercases.h"

#include <QString>
#include <QTest>

#include <vector>

/// In a Qt test that listens: skips where no sound server answers, or fails when
/// ORDANO_REQUIRE_SOUND=1 says that one must.
#define ORDANO_NEED_SOUND_SERVER()                                                                 \
    do {                                                                                           \
        ORDANO_SERVER_CASE();                                                                      \
        const std::string problem_ = ordano::testing::soundServerProblem();                        \
        if (!problem_.empty()) {                                                                   \
            if (ordano::testing::soundRequired())                                                  \
                QFAIL(problem_.c_str());                                                           \
            QSKIP(problem_.c_str());                                                               \
        }                                                                                          \
    } while (false)

namespace ordano::testing {

/// Checks that @p heard holds notes of @p expectedHz (within 1 %), the first at the first
/// onset and each next one @p spacingSeconds later. Empty when they match, else what was
/// heard instead.
inline QString checkPitches(const std::vector<float>& heard, const std::vector<double>& expectedHz,
                            double spacingSeconds)
{
    const int rate = AudioCapture::kRate;
    const std::size_t first = onsetAt(heard, 0, 0.01, rate);
    if (first >= heard.size())
        return QStringLiteral("nothing was heard");
    for (std::size_t i = 0; i < expectedHz.size(); ++i) {
        const std::size_t at =
            first + static_cast<std::size_t>(i * spacingSeconds * rate) + rate / 20;
        const double hz = fundamentalHz(heard, at, 16384, rate, 150, 1000);
        if (std::abs(hz - expectedHz[i]) > expectedHz[i] * 0.01)
            return QStringLiteral("note %1: %2 Hz instead of %3")
                .arg(i + 1)
                .arg(hz)
                .arg(expectedHz[i]);
    }
    return {};
}

} // namespace ordano::testing
