// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/feedbackplayer.h"

#include "common/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#ifndef ORDANO_INSTALLED_DATA_DIR
#define ORDANO_INSTALLED_DATA_DIR ""
#endif

#include <chrono>

namespace ordano {

namespace {

FeedbackPlayer::BackendFactory& backendFactory()
{
    static FeedbackPlayer::BackendFactory factory;
    return factory;
}

// A sound older than this when its turn comes (the sound server kept the thread waiting)
// belongs to an answer long past: it is dropped rather than played late.
constexpr qint64 kStaleAfterMs = 300;

/// Milliseconds on the steady clock, which no change of the wall clock moves.
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The feedback sounds play on a thread of their own: Qt Multimedia waits on the sound
/// server, and a server that stops answering must never hold a window. Qt Multimedia itself
/// is in a module (ordano-sound.so), loaded on this thread at the first sound.
class EffectWorker : public QObject {
public:
    using Play = void (*)(QObject* owner, const QString& path);

    void play(const QString& path, qint64 askedAt)
    {
        qint64 loading = 0; // a sound that waited for the module is still in time
        if (!m_tried) {
            m_tried = true;
            const qint64 start = steadyMs();
            m_play =
                reinterpret_cast<Play>(moduleEntry("ordano-sound", "ordano_play_sound_effect"));
            loading = steadyMs() - start;
        }
        if (!m_play || steadyMs() - askedAt - loading > kStaleAfterMs)
            return;
        m_play(this, path);
    }

private:
    Play m_play = nullptr; // null when the module could not be loaded: no feedback sound
    bool m_tried = false;
};

class EffectThread {
public:
    static EffectThread& instance()
    {
        static EffectThread* thread = [] {
            auto* t = new EffectThread;
            qAddPostRoutine(&EffectThread::shutDown);
            return t;
        }();
        return *thread;
    }

    void play(const QString& path)
    {
        if (!m_worker)
            return;
        if (!m_thread.isRunning())
            m_thread.start();
        const qint64 askedAt = steadyMs();
        EffectWorker* worker = m_worker;
        QMetaObject::invokeMethod(
            worker, [worker, path, askedAt] { worker->play(path, askedAt); }, Qt::QueuedConnection);
    }

private:
    EffectThread()
    {
        m_worker = new EffectWorker;
        m_worker->moveToThread(&m_thread);
        // Emitted on the thread itself, as it ends: the sounds go on the thread they live on.
        QObject::connect(
            &m_thread, &QThread::finished, &m_thread,
            [this] { delete std::exchange(m_worker, nullptr); }, Qt::DirectConnection);
    }

    static void shutDown()
    {
        EffectThread& t = instance();
        if (!t.m_thread.isRunning()) {
            delete t.m_worker;
            delete &t;
            return;
        }
        t.m_thread.quit();
        // A thread still held by a sound server that does not answer is left to the end of
        // the process: waiting for it would hang the exit.
        if (t.m_thread.wait(500))
            delete &t;
    }

    QThread m_thread;
    EffectWorker* m_worker;
};

class SoundEffectBackend final : public PlayerBackend {
public:
    void command(const QString& command, const QString& fileName) override
    {
        if (command.compare(QLatin1String("play"), Qt::CaseInsensitive) != 0)
            return; // "open" and "close" need nothing: the sounds are kept by the thread
        const QString path = findSoundFile(fileName);
        if (!path.isEmpty())
            EffectThread::instance().play(path);
    }
};

} // namespace

PlayerBackend::~PlayerBackend() = default;

FeedbackPlayer::FeedbackPlayer(QObject* parent) : QObject(parent)
{
    const BackendFactory& factory = backendFactory();
    m_backend = factory ? factory(*this) : makeSoundEffectBackend(this);
}

FeedbackPlayer::~FeedbackPlayer() = default;

void FeedbackPlayer::setCommand(const QString& command)
{
    m_command = command;
    if (m_backend)
        m_backend->command(command, m_fileName);
}

void FeedbackPlayer::setBackendFactory(BackendFactory factory)
{
    backendFactory() = std::move(factory);
}

QString findSoundFile(const QString& bareName)
{
    // Bare names only: a path in the file property is not looked up anywhere else.
    if (bareName.isEmpty() || bareName.contains(QLatin1Char('/')) ||
        bareName == QLatin1String("..") || bareName == QLatin1String("."))
        return {};
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList folders{appDir, appDir + QLatin1String("/../share/ordano"),
                              QString::fromUtf8(ORDANO_INSTALLED_DATA_DIR)};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QFileInfo candidate(QDir(folder).filePath(bareName));
        if (candidate.isFile())
            return candidate.canonicalFilePath();
    }
    return {};
}

std::unique_ptr<PlayerBackend> makeSoundEffectBackend(QObject*)
{
    return std::make_unique<SoundEffectBackend>();
}

} // namespace ordano
