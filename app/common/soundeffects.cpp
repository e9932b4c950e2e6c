// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback sounds' module: Qt Multimedia, and the sound server's client libraries and
// decoders it brings, loaded when the first feedback sound plays rather than at every start.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

/// Sounds the file at @p path once. Its effect is made at the first call, a child of @p owner
/// (on whose thread every call comes), and kept for the next.
extern "C" __attribute__((visibility("default"))) void ordano_play_sound_effect(QObject* owner,
                                                                                const QString& path)
{
    // Without an output device QSoundEffect reports no error and stays "playing" for good;
    // there is nothing to sound then.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    auto* effect = owner->findChild<QSoundEffect*>(path, Qt::FindDirectChildrenOnly);
    if (!effect) {
        effect = new QSoundEffect(owner);
        effect->setObjectName(path);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}
