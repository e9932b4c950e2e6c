/*
 * Paints a caption that fits its button through QPushButton, and otherwise draws the empty button
 * first and the wrapped caption over it.
 */
#include "common/wrapbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ordano {

void WrapButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    if (fontMetrics().horizontalAdvance(option.text) <= room) {
        QPushButton::paintEvent(event);
        return;
    }
    const QString caption = option.text;
    // The style would draw the caption on one line, so it gets an empty text; the copy keeps the
    // mnemonic's ampersand for drawText().
    option.text.clear();
    QStylePainter p(this);
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText));
    p.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

} // namespace ordano
