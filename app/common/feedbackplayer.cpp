#include "common/feedbackplayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#ifndef ORDANO_INSTALLED_DATA_DIR
#define ORDANO_INSTALLED_DATA_DIR ""
#endif

namespace ordano {

namespace {

FeedbackPlayer::BackendFactory& backendFactory()
{
    static FeedbackPlayer::BackendFactory factory;
    return factory;
}

class SoundEffectBackend final : public PlayerBackend {
public:
    explicit SoundEffectBackend(QObject* parent) : m_parent(parent) {}

    void command(const QString& command, const QString& fileName) override
    {
        if (command.compare(QLatin1String("close"), Qt::CaseInsensitive) == 0) {
            m_effect.reset();
            return;
        }
        if (command.compare(QLatin1String("play"), Qt::CaseInsensitive) != 0)
            return; // "open" needs nothing: the effect is made at the first play
        // Without an output device QSoundEffect reports no error and stays "playing"
        // for good; there is nothing to sound then.
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        const QString path = findSoundFile(fileName);
        if (path.isEmpty())
            return;
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>(m_parent);
        const QUrl url = QUrl::fromLocalFile(path);
        if (m_effect->source() != url)
            m_effect->setSource(url);
        m_effect->play();
    }

private:
    QObject* m_parent;
    std::unique_ptr<QSoundEffect> m_effect;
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

std::unique_ptr<PlayerBackend> makeSoundEffectBackend(QObject* parent)
{
    return std::make_unique<SoundEffectBackend>(parent);
}

} // namespace ordano
