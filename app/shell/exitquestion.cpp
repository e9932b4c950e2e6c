// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/exitquestion.h"

#include "common/version.h"

#include <QCoreApplication>

namespace ordano {

// Builds the exit confirmation without showing it; the caller runs it and reads the answer. The
// caller's unique_ptr must let go before the parent is destroyed, as a parent deletes its children
// too.
std::unique_ptr<QMessageBox> makeExitQuestion(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, QStringLiteral("Ordano %1").arg(shownVersion()),
        QCoreApplication::translate("ExitQuestion", "Exit from Ordano %1?").arg(shownVersion()),
        QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("exitquestion"));
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

} // namespace ordano
