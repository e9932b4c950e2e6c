// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/staff.h"

#include <QRectF>
#include <QWidget>

namespace ordano {

/// A staff that shows notes: a treble or a bass staff, or both where the notes need them,
/// with clef, key signature, accidentals and ledger lines; chords stacked, a melody left to
/// right, and what the student answered after it in the colour of a wrong answer. Music
/// reads left to right on every desktop.
class StaffView final : public QWidget {
    Q_OBJECT
public:
    explicit StaffView(QWidget* parent = nullptr);

    void show(const StaffContent& content);
    void clear();
    const StaffContent& content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Where the head of note @p note of chord @p chord is drawn (the answered ones after
    /// the asked ones), for tests; empty for no such note.
    QRectF headRect(int chord, int note) const;
    /// The y of line @p line (0 the top line) of the treble staff (@p treble) or the bass
    /// staff, or -1 where that staff is not drawn.
    double lineY(bool treble, int line) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    QRectF headRect(const Layout& l, int chord, int note) const;
    /// The notes as the accessible description names them, in the chosen note names.
    void describe();

    StaffContent m_content;
};

} // namespace ordano
