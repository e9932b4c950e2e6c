// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

/// In a Qt test that needs the JACK dummy server: skips where none is named, or fails when
/// ORDANO_REQUIRE_JACK=1 says that one must run.
#define ORDANO_NEED_JACK()                                                                         \
    do {                                                                                           \
        if (qgetenv("ORDANO_SERVER_CASES") == "separate")                                          \
            QSKIP("runs in the test of the cases that need a server (NAME_servers)");              \
        if (!qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER")) {                                   \
            if (qgetenv("ORDANO_REQUIRE_JACK") == "1")                                             \
                QFAIL("no JACK server (JACK_DEFAULT_SERVER)");                                     \
            QSKIP("no JACK server (JACK_DEFAULT_SERVER)");                                         \
        }                                                                                          \
    } while (false)
