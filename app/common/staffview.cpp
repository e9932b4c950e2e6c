// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/staffview.h"

#include "common/colours.h"
#include "common/notenames.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ordano {

namespace {

// Room on each side of a staff for this many ledger lines.
constexpr int kLedgerRoom = 3;
// Where a signature's sharps and flats stand on the treble staff (the bass staff's are two
// octaves, 14 steps, lower): F C G D A E B, and B E A D G C F.
constexpr std::array<int, 7> kSharpSteps{38, 35, 39, 36, 33, 37, 34};
constexpr std::array<int, 7> kFlatSteps{34, 37, 33, 36, 32, 35, 31};

QString accidentalText(SpelledNote::Shown shown)
{
    switch (shown) {
    case SpelledNote::Shown::Flat:
        return QStringLiteral("\u266D");
    case SpelledNote::Shown::Natural:
        return QStringLiteral("\u266E");
    case SpelledNote::Shown::Sharp:
        return QStringLiteral("\u266F");
    case SpelledNote::Shown::None:
        break;
    }
    return {};
}

/// A font that has the clefs, where the system has one.
QFont clefFont()
{
    for (const char* family : {"Noto Music", "Bravura", "FreeSerif", "Symbola"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            QFont f{QString::fromLatin1(family)};
            if (QFontMetrics(f).inFontUcs4(0x1D11E))
                return f;
        }
    return {};
}

} // namespace

struct StaffView::Layout {
    double gap = 8;     // between two lines of a staff
    bool treble = true; // which staves stand
    bool bass = false;
    double trebleTop = 0; // the y of each staff's top line
    double bassTop = 0;
    double firstColumn = 0;
    double column = 0;    // the width of one chord
    double answerGap = 0; // before the answered chords

    double yOf(int step) const
    {
        // Notes from middle C up on the treble staff where it stands, else on the bass.
        const bool onTreble = treble && (!bass || step >= kMiddleCStep);
        const double bottom = (onTreble ? trebleTop : bassTop) + 4 * gap;
        return bottom - (step - (onTreble ? kTrebleBottomStep : kBassBottomStep)) * gap / 2;
    }
};

StaffView::StaffView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("staff"));
    // Music is written left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    // At least one staff's height; the room its row has besides, for two staves.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(tr("Staff"));
    describe();
}

void StaffView::show(const StaffContent& content)
{
    m_content = content;
    describe();
    update();
}

void StaffView::clear()
{
    show({});
}

QSize StaffView::sizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    // One staff with its ledger room, and a line for the note names under it.
    return {line * 20, static_cast<int>(line * 0.5 * (4 + 2 * kLedgerRoom + 1)) + line};
}

QSize StaffView::minimumSizeHint() const
{
    // A long scale closes its notes up rather than widening the window.
    return {fontMetrics().lineSpacing() * 8, sizeHint().height()};
}

StaffView::Layout StaffView::layout() const
{
    Layout l;
    bool high = false;
    bool low = false;
    for (const auto* group : {&m_content.chords, &m_content.answered})
        for (const std::vector<int>& chord : *group)
            for (int note : chord) {
                const int step = spell(note, m_content.fifths).step;
                (step >= kMiddleCStep ? high : low) = true;
            }
    l.treble = high || !low;
    l.bass = low;
    const int names = fontMetrics().lineSpacing();
    const double room = height() - names;
    // Gaps from the first ledger room's top to the last one's bottom.
    const double gaps = (l.treble && l.bass) ? 4 + 4 + 2 + 2 * kLedgerRoom : 4 + 2 * kLedgerRoom;
    // Whole pixels between the lines, so that each line is drawn sharp.
    l.gap = std::max(3.0, std::floor(std::min(fontMetrics().lineSpacing() * 0.5, room / gaps)));
    l.trebleTop = kLedgerRoom * l.gap;
    l.bassTop = l.treble ? l.trebleTop + 4 * l.gap + 2 * l.gap : kLedgerRoom * l.gap;
    const int signature = std::abs(m_content.fifths);
    l.firstColumn = 4 * l.gap + signature * 1.1 * l.gap + 2 * l.gap;
    l.answerGap = 2 * l.gap;
    // Four gaps a chord where the width allows, closer where it does not.
    const int columns = static_cast<int>(m_content.chords.size() + m_content.answered.size());
    const double free =
        width() - l.firstColumn - (m_content.answered.empty() ? 0 : l.answerGap) - 2 * l.gap;
    l.column = columns > 0 ? std::clamp(free / columns, 1.6 * l.gap, 4 * l.gap) : 4 * l.gap;
    return l;
}

double StaffView::lineY(bool treble, int line) const
{
    const Layout l = layout();
    if (treble ? !l.treble : !l.bass)
        return -1;
    return (treble ? l.trebleTop : l.bassTop) + line * l.gap;
}

QRectF StaffView::headRect(int chord, int note) const
{
    return headRect(layout(), chord, note);
}

QRectF StaffView::headRect(const Layout& l, int chord, int note) const
{
    const int asked = static_cast<int>(m_content.chords.size());
    const bool answered = chord >= asked;
    const auto& group = answered ? m_content.answered : m_content.chords;
    const int at = answered ? chord - asked : chord;
    if (at < 0 || at >= static_cast<int>(group.size()) || note < 0 ||
        note >= static_cast<int>(group[static_cast<std::size_t>(at)].size()))
        return {};
    const std::vector<int>& notes = group[static_cast<std::size_t>(at)];
    // A second in a chord: the upper note steps aside to the right.
    std::vector<int> steps;
    for (int n : notes)
        steps.push_back(spell(n, m_content.fifths).step);
    const int step = steps[static_cast<std::size_t>(note)];
    const bool aside =
        std::any_of(steps.begin(), steps.end(), [step](int s) { return s == step - 1; });
    const double x =
        l.firstColumn + chord * l.column + (answered ? l.answerGap : 0) + (aside ? 1.3 * l.gap : 0);
    const double y = l.yOf(step);
    return {x, y - l.gap / 2, 1.3 * l.gap, l.gap};
}

void StaffView::paintEvent(QPaintEvent*)
{
    const Layout l = layout();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor wrong = readableOn(QColor(255, 0, 0), palette().color(QPalette::Window));
    const double right = width() - 1;
    QPen linePen(ink, std::max(1.0, l.gap / 8));
    p.setPen(linePen);
    const QFont clefs = clefFont();
    for (bool treble : {true, false}) {
        if (treble ? !l.treble : !l.bass)
            continue;
        const double top = treble ? l.trebleTop : l.bassTop;
        for (int k = 0; k < 5; ++k)
            p.drawLine(QPointF(0, top + k * l.gap + 0.5), QPointF(right, top + k * l.gap + 0.5));
        // The clef: the music font's, or its letter where none has it.
        if (clefs.family().isEmpty()) {
            QFont letter = font();
            letter.setBold(true);
            letter.setPixelSize(static_cast<int>(3 * l.gap));
            p.setFont(letter);
            p.drawText(QRectF(0.5 * l.gap, top, 3 * l.gap, 4 * l.gap), Qt::AlignCenter,
                       treble ? QStringLiteral("G") : QStringLiteral("F"));
        } else {
            QFont glyph = clefs;
            glyph.setPixelSize(static_cast<int>(4 * l.gap));
            p.setFont(glyph);
            // The music font draws both clefs from the staff's second line from the bottom:
            // the G clef curls round it, the F clef's dots then stand round the second line
            // from the top.
            const double baseline = top + 3 * l.gap;
            p.drawText(QPointF(0.4 * l.gap, baseline),
                       QString::fromUcs4(treble ? U"\U0001D11E" : U"\U0001D122"));
        }
        // The key signature.
        QFont sign = font();
        sign.setPixelSize(static_cast<int>(2.2 * l.gap));
        p.setFont(sign);
        const int count = std::abs(m_content.fifths);
        for (int k = 0; k < count; ++k) {
            const int step =
                (m_content.fifths > 0 ? kSharpSteps : kFlatSteps)[static_cast<std::size_t>(k)] -
                (treble ? 0 : 14);
            const double y = (treble ? l.trebleTop : l.bassTop) + 4 * l.gap -
                             (step - (treble ? kTrebleBottomStep : kBassBottomStep)) * l.gap / 2;
            p.drawText(QRectF(4 * l.gap + k * 1.1 * l.gap, y - 1.5 * l.gap, 1.2 * l.gap, 3 * l.gap),
                       Qt::AlignCenter,
                       m_content.fifths > 0 ? QStringLiteral("\u266F") : QStringLiteral("\u266D"));
        }
    }
    // The notes, the answered ones in the wrong answer's colour.
    const int asked = static_cast<int>(m_content.chords.size());
    const int total = asked + static_cast<int>(m_content.answered.size());
    QFont accidental = font();
    accidental.setPixelSize(static_cast<int>(2.2 * l.gap));
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    for (int c = 0; c < total; ++c) {
        const auto& group = c < asked ? m_content.chords : m_content.answered;
        const std::vector<int>& notes = group[static_cast<std::size_t>(c < asked ? c : c - asked)];
        const QColor colour = c < asked ? ink : wrong;
        int accidentals = 0;
        for (int n = 0; n < static_cast<int>(notes.size()); ++n) {
            const QRectF head = headRect(l, c, n);
            const SpelledNote spelled = spell(notes[static_cast<std::size_t>(n)], m_content.fifths);
            // Ledger lines between the staff and the note.
            p.setPen(QPen(colour, linePen.widthF()));
            const bool onTreble = l.treble && (!l.bass || spelled.step >= kMiddleCStep);
            const int bottomStep = onTreble ? kTrebleBottomStep : kBassBottomStep;
            for (int s = bottomStep - 2; s >= spelled.step; s -= 2)
                p.drawLine(QPointF(head.left() - 0.4 * l.gap, l.yOf(s)),
                           QPointF(head.right() + 0.4 * l.gap, l.yOf(s)));
            for (int s = bottomStep + 10; s <= spelled.step; s += 2)
                p.drawLine(QPointF(head.left() - 0.4 * l.gap, l.yOf(s)),
                           QPointF(head.right() + 0.4 * l.gap, l.yOf(s)));
            // The head, tilted a little, as printed heads are.
            p.save();
            p.translate(head.center());
            p.rotate(-20);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(
                QRectF(-head.width() / 2, -head.height() / 2, head.width(), head.height()));
            p.restore();
            if (const QString text = accidentalText(spelled.shown); !text.isEmpty()) {
                p.setPen(colour);
                p.setFont(accidental);
                const double x = head.left() - (1.2 + 1.0 * accidentals) * l.gap;
                p.drawText(QRectF(x, head.center().y() - 1.5 * l.gap, 1.2 * l.gap, 3 * l.gap),
                           Qt::AlignCenter, text);
                ++accidentals;
            }
        }
        // A single note is named under the staff, in the chosen names.
        if (notes.size() == 1) {
            p.setPen(colour);
            p.setFont(small);
            const QRectF head = headRect(l, c, 0);
            p.drawText(QRectF(head.center().x() - l.column / 2,
                              height() - fontMetrics().lineSpacing(), l.column,
                              fontMetrics().lineSpacing()),
                       Qt::AlignCenter, noteName(notes.front() % 12));
        }
    }
}

void StaffView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void StaffView::describe()
{
    QStringList chords;
    for (const std::vector<int>& chord : m_content.chords) {
        QStringList names;
        for (int note : chord)
            names << noteName(note % 12);
        chords << names.join(QLatin1Char(' '));
    }
    setAccessibleDescription(chords.join(QStringLiteral(", ")));
}

} // namespace ordano
