// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/apprecorder.h"

#include <QSettings>
#include <QStandardPaths>

#include <qortmidi/OutputDriver.h>

#include <QRegularExpression>

namespace ordano::testing {

namespace {

class RecordingPlayer final : public PlayerBackend {
public:
    RecordingPlayer(FeedbackPlayer& player, std::vector<std::string>& journal)
        : m_player(player), m_journal(journal)
    {
    }
    void command(const QString& command, const QString& fileName) override
    {
        std::string line = m_player.objectName().toStdString() + " " + command.toStdString();
        if (command == QLatin1String("play"))
            line += " " + fileName.toStdString();
        m_journal.push_back(line);
    }

private:
    FeedbackPlayer& m_player;
    std::vector<std::string>& m_journal;
};

} // namespace

AppRecorder::AppRecorder() : driver(std::make_shared<RecordingDriver>())
{
    // Answers judged in window tests go to a test folder, never the user's history.
    QStandardPaths::setTestModeEnabled(true);
    // Every case starts as a first start: nothing kept from an earlier case or run.
    QSettings().clear();
    driver->journal = &journal;
    qortmidi::setOutputDriver(driver);
    // The factory and the backends it makes refer to this object's journal, so they must not be
    // used after it is gone.
    FeedbackPlayer::setBackendFactory([this](FeedbackPlayer& player) {
        return std::make_unique<RecordingPlayer>(player, journal);
    });
    setClock(this);
    setRandom(this);
}

AppRecorder::~AppRecorder()
{
    // The hooks are taken out here, before the members they refer to are destroyed.
    setRandom(nullptr);
    setClock(nullptr);
    FeedbackPlayer::setBackendFactory({});
    qortmidi::setOutputDriver(nullptr);
}

bool AppRecorder::passAtOnce(int milliseconds)
{
    journal.push_back("wait " + std::to_string(milliseconds));
    // Runs after the wait is journaled, so whatever it sets off is listed behind that wait.
    if (duringWait)
        duringWait(milliseconds);
    return true;
}

double AppRecorder::next()
{
    if (draws.empty())
        return 0.0;
    const double r = draws.front();
    draws.pop_front();
    return r;
}

QStringList AppRecorder::entries() const
{
    QStringList out;
    for (const std::string& e : journal)
        out << QString::fromStdString(e);
    return out;
}

QStringList AppRecorder::sent() const
{
    // Three or four hex pairs: "90 3C 64" passes, while "open" and "wait 1000" do not.
    static const QRegularExpression bytes(QStringLiteral("^[0-9A-F]{2}( [0-9A-F]{2}){2,3}$"));
    QStringList out;
    for (const QString& e : entries())
        if (bytes.match(e).hasMatch())
            out << e;
    return out;
}

QStringList AppRecorder::noteOns() const
{
    static const QRegularExpression noteOn(QStringLiteral("^9[0-9A-F] [0-9A-F]{2} [0-9A-F]{2}$"));
    return sent().filter(noteOn);
}

} // namespace ordano::testing
