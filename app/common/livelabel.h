#pragma once

#include <QAccessible>
#include <QLabel>

namespace ordano {

/// A label whose changes a screen reader announces ("Right!", a revealed answer): every
/// new text sends the accessible name-changed event.
class LiveLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setText(const QString& text)
    {
        QLabel::setText(text);
        announce();
    }
    void clear()
    {
        QLabel::clear();
        announce();
    }

private:
    void announce()
    {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
};

} // namespace ordano
