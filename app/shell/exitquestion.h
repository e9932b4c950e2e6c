// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

#include <memory>

namespace ordano {

/// "Exit from Ordano 1.0?": Yes and No, Yes the default, a warning icon.
std::unique_ptr<QMessageBox> makeExitQuestion(QWidget* parent);

} // namespace ordano
