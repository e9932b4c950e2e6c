#include "common/mirror.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace ordano {

namespace {

const QChar kLeftToRightMark(0x200E);

void readLeftToRight(QWidget* w)
{
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(readingLeftToRight(button->text()));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(readingLeftToRight(label->text()));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(readingLeftToRight(group->title()));
}

void mirrorChildren(QWidget* parent, int width, const std::function<bool(const QWidget*)>& keep)
{
    const bool inside = !(keep && keep(parent));
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        // Placed on the grid, not by a layout, which mirrors by itself.
        if (inside && !parent->layout()) {
            QRect r = w->geometry();
            r.moveLeft(width - r.left() - r.width());
            w->setGeometry(r);
        }
        w->setLayoutDirection(Qt::LeftToRight);
        readLeftToRight(w);
        mirrorChildren(w, w->width(), keep);
    }
}

} // namespace

QString readingLeftToRight(const QString& text)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || text.isEmpty() ||
        text.endsWith(kLeftToRightMark))
        return text;
    return text + kLeftToRightMark;
}

void mirrorForRightToLeft(QWidget* root, int rootWidth,
                          const std::function<bool(const QWidget*)>& keep)
{
    if (QApplication::layoutDirection() != Qt::RightToLeft)
        return;
    mirrorChildren(root, rootWidth, keep);
}

} // namespace ordano
