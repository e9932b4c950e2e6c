// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace ordano {

/// @p frame moved (and shrunk where it must) to lie wholly inside @p screen.
QRect keptInside(QRect frame, const QRect& screen);

/// The window manager's frame around @p window: as it is once shown, a common desktop's
/// before.
QMargins frameAround(const QWidget* window);

/// Where @p window may stand: the available part of the screen it is on (or would open on).
QRect roomFor(const QWidget* window);

/// Gives @p window the size and place kept under @p key in an earlier run, wholly on a
/// screen of this run; where nothing was kept (or it cannot be read), the size it asks for
/// as far as the screen has room, centred. Returns whether a kept place was used.
bool placeWindow(QWidget* window, const QString& key);
/// Keeps @p window's size and place under @p key for the next run.
void keepWindowPlace(const QWidget* window, const QString& key);

/// @p window moved (and shrunk where it must) so that its frame lies wholly inside its
/// screen's available room.
void keepOnScreen(QWidget* window);

} // namespace ordano
