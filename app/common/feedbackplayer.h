// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ordano {

class FeedbackPlayer;

/// What actually makes the sound of a FeedbackPlayer.
class PlayerBackend {
public:
    virtual ~PlayerBackend();
    /// Called for every command with the player's current file name.
    virtual void command(const QString& command, const QString& fileName) = 0;
};

/// The answer-feedback player of an exercise window: a file property and a command
/// property taking "open", "play" and "close". After the file is set to "right.wav" or
/// "wrong.wav", "play" sounds it once. Nothing is read back; unknown commands, missing
/// files and a missing sound server are ignored.
class FeedbackPlayer : public QObject {
    Q_OBJECT
public:
    using BackendFactory = std::function<std::unique_ptr<PlayerBackend>(FeedbackPlayer&)>;

    explicit FeedbackPlayer(QObject* parent);
    ~FeedbackPlayer() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    QString command() const { return m_command; }
    void setCommand(const QString& command);

    /// Every player made afterwards sounds through what @p factory makes; an empty
    /// factory puts back the real sound output.
    static void setBackendFactory(BackendFactory factory);

private:
    QString m_fileName;
    QString m_command;
    std::unique_ptr<PlayerBackend> m_backend;
};

/// Where a feedback sound given by bare name lives: beside the program, else in the
/// installed data folder (share/ordano). Empty when it is nowhere.
QString findSoundFile(const QString& bareName);

/// The real output: QSoundEffect on the system's default audio device.
std::unique_ptr<PlayerBackend> makeSoundEffectBackend(QObject* parent);

} // namespace ordano
