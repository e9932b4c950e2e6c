// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/logging.h"

#include <qortmidi/Log.h>

namespace ordano {

// Only what is asked for is written: a critical message at most, none of ours, by default.
Q_LOGGING_CATEGORY(lcApp, "ordano.app", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcSound, "ordano.sound", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcMidi, "ordano.midi", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPlayer, "ordano.player", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcHistory, "ordano.history", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcMicrophone, "ordano.microphone", QtCriticalMsg)

namespace {

Q_LOGGING_CATEGORY(lcLibrary, "qortmidi.library", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcFluidSynth, "qortmidi.fluidsynth", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcAlsa, "qortmidi.alsa", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcJack, "qortmidi.jack", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcGLib, "qortmidi.glib", QtCriticalMsg)

const QLoggingCategory& categoryOf(qortmidi::LogSource source)
{
    switch (source) {
    case qortmidi::LogSource::Library:
        return lcLibrary();
    case qortmidi::LogSource::FluidSynth:
        return lcFluidSynth();
    case qortmidi::LogSource::Alsa:
        return lcAlsa();
    case qortmidi::LogSource::Jack:
        return lcJack();
    case qortmidi::LogSource::GLib:
        break;
    }
    return lcGLib();
}

// Called on any thread (an audio thread too): Qt's logging is safe there, and a category
// that is off costs one test.
void fromLibrary(qortmidi::LogSource source, qortmidi::LogLevel level, const char* text)
{
    const QLoggingCategory& category = categoryOf(source);
    const QString line = QString::fromUtf8(text).trimmed();
    switch (level) {
    case qortmidi::LogLevel::Debug:
        if (category.isDebugEnabled())
            QMessageLogger(nullptr, 0, nullptr, category.categoryName())
                .debug("%ls", qUtf16Printable(line));
        return;
    case qortmidi::LogLevel::Info:
        if (category.isInfoEnabled())
            QMessageLogger(nullptr, 0, nullptr, category.categoryName())
                .info("%ls", qUtf16Printable(line));
        return;
    case qortmidi::LogLevel::Warning:
        if (category.isWarningEnabled())
            QMessageLogger(nullptr, 0, nullptr, category.categoryName())
                .warning("%ls", qUtf16Printable(line));
        return;
    case qortmidi::LogLevel::Error:
        if (category.isCriticalEnabled())
            QMessageLogger(nullptr, 0, nullptr, category.categoryName())
                .critical("%ls", qUtf16Printable(line));
        return;
    }
}

} // namespace

void installLogging(bool verbose)
{
    qortmidi::setLogSink(&fromLibrary);
    if (!verbose)
        return;
    // Set before QT_LOGGING_RULES is read, which can still narrow it.
    QLoggingCategory::setFilterRules(QStringLiteral("ordano.*=true\nqortmidi.*=true"));
    if (qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} %{category} %{type}: %{message}"));
}

} // namespace ordano
