// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/servercases.h"

#include <QTest>

/// In a Qt test that needs the JACK dummy server: skips where none is named, or fails when
/// ORDANO_REQUIRE_JACK=1 says that one must run.
#define ORDANO_NEED_JACK()                                                                         \
    do {                                                                                           \
        ORDANO_SERVER_CASE();                                                                      \
        if (!qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER")) {                                   \
            if (qgetenv("ORDANO_REQUIRE_JACK") == "1")                                             \
                QFAIL("no JACK server (JACK_DEFAULT_SERVER)");                                     \
            QSKIP("no JACK server (JACK_DEFAULT_SERVER)");                                         \
        }                                                                                          \
    } while (false)
