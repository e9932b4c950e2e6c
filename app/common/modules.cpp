// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>

namespace ordano {

// Finds a module's shared library, loads it on first request and looks up one symbol in it.
// Handles are kept by file name in a static table, so later calls go straight to the symbol
// lookup. One mutex covers the table, the loading and the lookup, so two threads cannot load the
// same module at once.
void* moduleEntry(const char* module, const char* symbol, QString* why)
{
    // Loaded once and never unloaded: objects made by a module may live as long as the program.
    static QMutex mutex;
    static QHash<QString, void*> loaded;
    QMutexLocker lock(&mutex);
    const QString file = QString::fromLatin1(module) + QStringLiteral(".so");
    void* handle = loaded.value(file);
    QString failures;
    if (!handle) {
        const QString programDir = QCoreApplication::applicationDirPath();
        const QStringList folders{programDir,
                                  QDir::cleanPath(programDir + QStringLiteral("/") +
                                                  QStringLiteral(ORDANO_MODULE_DIR_FROM_BIN))};
        for (const QString& folder : folders) {
            const QString path = folder + QStringLiteral("/") + file;
            if (!QFileInfo::exists(path))
                continue;
            // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, rather than
            // at a later call into the module.
            handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (handle)
                break;
            // A failure in the second folder replaces the first one's message.
            failures = QString::fromLocal8Bit(dlerror());
        }
        if (!handle) {
            if (why)
                *why = failures.isEmpty() ? file + QStringLiteral(" is not installed") : failures;
            return nullptr;
        }
        // Only successes are kept: after a failure the next call searches again.
        loaded.insert(file, handle);
    }
    void* entry = dlsym(handle, symbol);
    if (!entry && why)
        *why = file + QStringLiteral(" has no ") + QString::fromLatin1(symbol);
    return entry;
}

} // namespace ordano
