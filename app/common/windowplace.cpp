// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace ordano {

namespace {

// What a saved geometry takes; more is not one.
constexpr int kMostGeometryBytes = 1024;
// The window manager's frame before the window was shown and has one: a title bar and
// thin edges, as common desktops draw them.
const QMargins kFrameGuess(4, 32, 4, 4);

} // namespace

QMargins frameAround(const QWidget* window)
{
    if (!window->isVisible())
        return kFrameGuess;
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

namespace {

QString geometryKey(const QString& key)
{
    return QStringLiteral("windows/%1/geometry").arg(key);
}

} // namespace

QRect keptInside(QRect frame, const QRect& screen)
{
    frame.setWidth(std::min(frame.width(), screen.width()));
    frame.setHeight(std::min(frame.height(), screen.height()));
    frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() - frame.height() + 1));
    return frame;
}

QRect roomFor(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget* window)
{
    const QRect room = roomFor(window);
    if (room.isEmpty())
        return;
    // A window's place is its frame's top left corner; its size is the inside's.
    const QMargins edges = frameAround(window);
    const QRect frame(window->pos(), window->size().grownBy(edges));
    const QRect kept = keptInside(frame, room);
    if (kept.size() != frame.size())
        window->resize(kept.size().shrunkBy(edges).expandedTo(window->minimumSize()));
    if (kept.topLeft() != frame.topLeft())
        window->move(kept.topLeft());
}

bool placeWindow(QWidget* window, const QString& key)
{
    const QByteArray saved = QSettings().value(geometryKey(key)).toByteArray();
    const bool kept =
        !saved.isEmpty() && saved.size() <= kMostGeometryBytes && window->restoreGeometry(saved);
    if (!kept) {
        const QRect room = roomFor(window);
        const QMargins edges = frameAround(window);
        QSize size = window->sizeHint().expandedTo(window->minimumSizeHint());
        if (!room.isEmpty())
            size = size.boundedTo(room.size().shrunkBy(edges)).expandedTo(window->minimumSize());
        window->resize(size);
        if (!room.isEmpty()) {
            QRect frame(QPoint(0, 0), size.grownBy(edges));
            frame.moveCenter(room.center());
            window->move(keptInside(frame, room).topLeft());
        }
    }
    // A screen that has gone, or is smaller now: the window stays wholly on one (again
    // once it is shown and has its real frame).
    if (!kept)
        keepOnScreen(window);
    return kept;
}

void keepWindowPlace(const QWidget* window, const QString& key)
{
    QSettings().setValue(geometryKey(key), window->saveGeometry());
}

} // namespace ordano
