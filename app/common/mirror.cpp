// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mirror.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace ordano {

namespace {

const QChar kLeftToRightMark(0x200E);

void readLeftToRight(QWidget* w)
{
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(readingLeftToRight(button->text()));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(readingLeftToRight(label->text()));
        // A caption stands against its control's side: where a box wider than its text
        // reaches under its neighbour, the text keeps clear of it.
        const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
        if (across == Qt::AlignLeft || across == Qt::AlignLeading)
            label->setAlignment((label->alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight);
        else if (across == Qt::AlignRight || across == Qt::AlignTrailing)
            label->setAlignment((label->alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // Without a trailing blank ("Delay "), which would stand at the start of a title
        // drawn from the right and push its first letter out of the title's room.
        group->setTitle(readingLeftToRight(group->title().trimmed()));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        readItemsLeftToRight(combo);
    }
}

void mirrorChildren(QWidget* parent, int width, const std::function<bool(const QWidget*)>& keep)
{
    const bool inside = !(keep && keep(parent));
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        // Placed by hand, not by a layout, which mirrors by itself (nor by a scroll area,
        // which places its viewport and bars the same way).
        if (inside && !parent->layout() && !qobject_cast<QAbstractScrollArea*>(parent) &&
            !qobject_cast<QAbstractScrollArea*>(parent->parentWidget())) {
            QRect r = w->geometry();
            r.moveLeft(width - r.left() - r.width());
            w->setGeometry(r);
        }
        // A widget whose layout places its children mirrors them by itself, right to left;
        // the others are placed above and draw left to right.
        w->setLayoutDirection(w->layout() ? Qt::RightToLeft : Qt::LeftToRight);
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
    // At both ends: a leading number ("24=Acoustic Guitar") stays in front as well.
    return kLeftToRightMark + text + kLeftToRightMark;
}

void readItemsLeftToRight(QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, readingLeftToRight(combo->itemText(i)));
}

void mirrorForRightToLeft(QWidget* root, int rootWidth,
                          const std::function<bool(const QWidget*)>& keep)
{
    if (QApplication::layoutDirection() != Qt::RightToLeft)
        return;
    mirrorChildren(root, rootWidth, keep);
}

} // namespace ordano
