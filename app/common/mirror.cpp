#include "common/mirror.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace ordano {

namespace {

// Qt lays every text out in the application's direction: in a right-to-left one the "#" of
// "C#" and the "!" of "Stop noise!" would go before the word. A left-to-right mark at the
// end keeps them after it.
const QChar kLeftToRightMark(0x200E);

void readLeftToRight(QWidget* w)
{
    auto marked = [](const QString& text) {
        return text.isEmpty() || text.endsWith(kLeftToRightMark) ? text : text + kLeftToRightMark;
    };
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(marked(button->text()));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(marked(label->text()));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(marked(group->title()));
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

void mirrorForRightToLeft(QWidget* root, int rootWidth,
                          const std::function<bool(const QWidget*)>& keep)
{
    if (QApplication::layoutDirection() != Qt::RightToLeft)
        return;
    mirrorChildren(root, rootWidth, keep);
}

} // namespace ordano
