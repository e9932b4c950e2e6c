#include "common/mirror.h"

#include <QApplication>
#include <QLayout>

namespace ordano {

namespace {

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
        mirrorChildren(w, w->width(), keep);
    }
}

} // namespace

void mirrorForRightToLeft(QWidget* root, int rootWidth,
                          const std::function<bool(const QWidget*)>& keep)
{
    if (QApplication::layoutDirection() != Qt::RightToLeft)
        return;
    mirrorChildren(root, rootWidth, keep);
}

} // namespace ordano
