// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QTest>

/// In a test whose cases that need a server run apart (NAME_servers, from the build's list of
/// them in ORDANO_SERVER_CASES=separate:a,b,...): skips such a case in NAME, and fails one
/// that needs a server but is missing from that list, since it would then run nowhere.
#define ORDANO_SERVER_CASE()                                                                       \
    do {                                                                                           \
        switch (ordano::testing::serverCaseHere()) {                                               \
        case ordano::testing::ServerCase::RunsApart:                                               \
            QSKIP("runs in the test of the cases that need a server (NAME_servers)");              \
        case ordano::testing::ServerCase::Unlisted:                                                \
            QFAIL("needs a server, but the build does not list it among the server cases: it "     \
                  "would run nowhere");                                                            \
        case ordano::testing::ServerCase::RunsHere:                                                \
            break;                                                                                 \
        }                                                                                          \
    } while (false)

namespace ordano::testing {

enum class ServerCase { RunsHere, RunsApart, Unlisted };

inline ServerCase serverCaseHere()
{
    static constexpr char kSeparate[] = "separate:";
    const QByteArray mode = qgetenv("ORDANO_SERVER_CASES");
    if (!mode.startsWith(kSeparate))
        return ServerCase::RunsHere;
    const QList<QByteArray> listed = mode.mid(sizeof kSeparate - 1).split(',');
    return listed.contains(QByteArray(QTest::currentTestFunction())) ? ServerCase::RunsApart
                                                                     : ServerCase::Unlisted;
}

} // namespace ordano::testing
