// SPDX-License-Identifier: GPL-3.0-or-later
#include "rhythm/rhythmview.h"

#include "common/colours.h"
#include "common/mirror.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ordano {

// Draws a rhythm on a single line with its beats counted above and, once there is a judgement, the
// student's taps below. show() and clear() replace the state, have describe() put it into words
// for assistive tools, and ask for a repaint. Everything across the picture is placed by xAt(),
// which maps milliseconds from the first beat to a position, so beats, notes and taps line up with
// each other. Sizes are multiples of the font's height and are worked out afresh at each paint.
RhythmView::RhythmView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rhythmpicture"));
    // Time runs left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Rhythm"));
    describe();
}

void RhythmView::show(const Rhythm& rhythm, double beatMs, std::optional<RhythmJudgement> taps)
{
    m_rhythm = rhythm;
    // A beat length of zero or less would break the division in xAt(), so 600 ms stands in for it.
    m_beatMs = beatMs > 0 ? beatMs : 600;
    m_taps = std::move(taps);
    describe();
    update();
}

void RhythmView::clear()
{
    m_rhythm = {};
    m_taps.reset();
    describe();
    update();
}

// Measured in font heights, as the picture is: paintEvent() sets the lowest labels to end about
// 7.15 heights down, so a change to its vertical distances has to be matched here and in
// minimumSizeHint().
QSize RhythmView::sizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 30, static_cast<int>(h * 7.5)};
}

QSize RhythmView::minimumSizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 16, static_cast<int>(h * 7.5)};
}

double RhythmView::left() const
{
    return fontMetrics().height() * 1.5;
}

// The width between two equal margins, kept at 1 or more so that a very narrow widget does not
// turn the time axis round.
double RhythmView::usable() const
{
    return std::max(1.0, width() - 2 * left());
}

// Linear in time: with four beats of 600 ms, the moment 600 lies a quarter of the usable width
// past the left margin. Counting at least one beat keeps the divisor from becoming zero through an
// empty meter.
double RhythmView::xAt(double ms) const
{
    const double total = std::max(1, m_rhythm.beats()) * m_beatMs;
    // A tap far before the first beat or after the end is drawn at the picture's edge.
    const double clamped = std::clamp(ms, -0.1 * total, 1.1 * total);
    return left() + clamped / total * usable();
}

// The index counts notes, not groups, so rests are skipped. An index out of range gives -1.
double RhythmView::noteX(int onset) const
{
    const std::vector<int> ticks = m_rhythm.onsetTicks();
    if (onset < 0 || onset >= static_cast<int>(ticks.size()))
        return -1;
    return xAt(ticks[static_cast<std::size_t>(onset)] * m_beatMs / kTicksPerBeat);
}

// Gives -1 while there is no judgement, as well as for an index out of range. Taps count in time
// order, as judgeTaps() leaves them.
double RhythmView::tapX(int tap) const
{
    if (!m_taps || tap < 0 || tap >= static_cast<int>(m_taps->taps.size()))
        return -1;
    return xAt(m_taps->taps[static_cast<std::size_t>(tap)].atMs);
}

void RhythmView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // paintEvent() reads font and palette each time and keeps nothing from them, so a repaint is
    // enough to follow either change.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
}

// Must run after each change of m_rhythm or m_taps, as the description is stored on the widget and
// not worked out on request.
void RhythmView::describe()
{
    if (m_rhythm.empty()) {
        setAccessibleDescription(tr("No rhythm yet."));
        return;
    }
    QStringList groups;
    for (int g : m_rhythm.groups)
        groups << rhythmValueName(g);
    const QString list = groups.join(QLatin1String(", "));
    QString text = m_rhythm.bars == 1
                       ? tr("One bar of %1 beats: %2.").arg(m_rhythm.beatsPerBar).arg(list)
                       : tr("%1 bars of %2 beats: %3.")
                             .arg(m_rhythm.bars)
                             .arg(m_rhythm.beatsPerBar)
                             .arg(list);
    // A judgement without taps still counts as one: it reads "No taps." and is followed by the
    // number of notes missed, whereas without a judgement neither is mentioned.
    if (m_taps) {
        QStringList taps;
        for (const TapResult& t : m_taps->taps)
            taps << (t.onset < 0 ? tr("a tap too many")
                                 : tr("%1 ms").arg(std::lround(t.offMs), 0, 10));
        int missed = 0;
        for (int t : m_taps->tapOfOnset)
            missed += t < 0 ? 1 : 0;
        text += QLatin1Char(' ') + (taps.isEmpty() ? tr("No taps.")
                                                   : tr("Taps: %1.").arg(taps.join(
                                                         QLatin1String(", "))));
        if (missed > 0)
            text += QLatin1Char(' ') + tr("Notes not tapped: %1.").arg(missed);
    }
    setAccessibleDescription(text);
}

void RhythmView::paintEvent(QPaintEvent*)
{
    if (m_rhythm.empty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor behind = palette().color(QPalette::Window);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor faint = mixed(ink, behind, 0.6);
    const QColor good = readableOn(kRightColour, behind);
    const QColor bad = readableOn(kWrongColour, behind);
    const double h = fontMetrics().height();
    const double u = h * 0.7; // a note head's height
    const double beatsY = h;
    // The half pixel puts a line one pixel wide squarely on a row of pixels; on a whole
    // coordinate, antialiasing would smear it over two. The beat and bar positions below are
    // rounded the same way.
    const double lineY = std::round(h * 4.2) + 0.5;
    const double stemTop = lineY - 2.8 * u;
    const double tapY = lineY + 1.3 * h;
    const double right = left() + usable();

    // The beats counted above, a bar line at each bar's end.
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(left() - 0.5 * h, lineY), QPointF(right + 0.5 * h, lineY));
    const double tickMs = m_beatMs / kTicksPerBeat;
    // Goes one past the last beat so that the closing bar line is drawn; the break further down
    // then stops that extra round before it gets a guide line and a number.
    for (int beat = 0; beat <= m_rhythm.beats(); ++beat) {
        const double x = std::round(xAt(beat * m_beatMs)) + 0.5;
        if (beat % m_rhythm.beatsPerBar == 0) {
            if (beat > 0) {
                // Between the bar's last beat and the next one's first, clear of both; the
                // last at the end.
                const double at = beat == m_rhythm.beats() ? beat : beat - 0.25;
                // Two bars of 4/4 get their lines at beat 3.75 and at beat 8.
                const double bar = std::round(xAt(at * m_beatMs)) + 0.5;
                p.setPen(QPen(ink, 1));
                p.drawLine(QPointF(bar, lineY - 1.6 * u), QPointF(bar, lineY + 1.6 * u));
            }
        }
        if (beat == m_rhythm.beats())
            break;
        p.setPen(QPen(faint, 1, Qt::DotLine));
        // The guide runs from the count down past the tap marks, so a tap can be read against the
        // beat.
        p.drawLine(QPointF(x, beatsY + 0.4 * h), QPointF(x, tapY + 0.6 * h));
        p.setPen(ink);
        p.drawText(QRectF(x - h, 0, 2 * h, 1.4 * h), Qt::AlignCenter,
                   QString::number(beat % m_rhythm.beatsPerBar + 1));
    }

    // The notes, group by group.
    const std::vector<int> starts = m_rhythm.groupStarts();
    const double headW = 1.3 * u;
    const double beam = std::max(2.0, 0.3 * u);
    // Gathers the note heads of all groups in the order of onsetTicks(), with nothing added for a
    // rest. The rings for missed notes below rely on that, as they look up heads by the index used
    // in tapOfOnset.
    std::vector<QPointF> heads;
    for (std::size_t g = 0; g < m_rhythm.groups.size(); ++g) {
        const int value = m_rhythm.groups[g];
        const RhythmValue& row = rhythmValues()[static_cast<std::size_t>(value)];
        const double groupX = xAt(starts[g] * tickMs);
        p.setPen(QPen(ink, std::max(1.0, u / 8)));
        p.setBrush(ink);
        if (row.onsets.empty()) {
            // A quarter rest: its zigzag stands across the line.
            QPainterPath rest;
            const double x = groupX;
            rest.moveTo(x - 0.2 * u, lineY - 1.5 * u);
            rest.lineTo(x + 0.35 * u, lineY - 0.7 * u);
            rest.lineTo(x - 0.25 * u, lineY - 0.1 * u);
            rest.lineTo(x + 0.35 * u, lineY + 0.6 * u);
            rest.quadTo(x - 0.5 * u, lineY + 0.3 * u, x, lineY + 1.4 * u);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, std::max(1.5, u / 4)));
            p.drawPath(rest);
            continue;
        }
        // Begins anew for each group, so beams join the notes of one group and never reach into
        // the next.
        std::vector<QPointF> stemTops;
        for (int tick : row.onsets) {
            const double x = xAt((starts[g] + tick) * tickMs);
            p.setPen(QPen(ink, std::max(1.0, u / 8)));
            p.setBrush(ink);
            p.drawEllipse(QRectF(x - headW / 2, lineY - u / 2, headW, u));
            const double stemX = x + headW / 2 - 0.5;
            p.drawLine(QPointF(stemX, lineY - 0.1 * u), QPointF(stemX, stemTop));
            stemTops.emplace_back(stemX, stemTop);
            heads.emplace_back(x, lineY);
        }
        const auto beamAcross = [&](int from, int to, double y) {
            p.fillRect(QRectF(stemTops[static_cast<std::size_t>(from)].x(), y,
                              stemTops[static_cast<std::size_t>(to)].x() -
                                  stemTops[static_cast<std::size_t>(from)].x() + 0.5,
                              beam),
                       ink);
        };
        const int n = static_cast<int>(stemTops.size());
        if (value == Eighths || value == Triplet || value == Sixteenths)
            beamAcross(0, n - 1, stemTop);
        // The second beam lies two thicknesses below the top of the first, which leaves a gap of
        // one thickness between them.
        if (value == Sixteenths)
            beamAcross(0, n - 1, stemTop + 2 * beam);
        if (value == Triplet) {
            p.setPen(ink);
            const double mid = (stemTops.front().x() + stemTops.back().x()) / 2;
            p.drawText(QRectF(mid - h, stemTop - 1.3 * h, 2 * h, 1.2 * h), Qt::AlignCenter,
                       QStringLiteral("3"));
        }
        // This group has just added its two heads and stems, so the last but one head is the
        // quarter's and the last stem is the eighth's.
        if (value == DottedQuarter) {
            // The quarter's dot, and the eighth's flag.
            const double dotX = heads[heads.size() - 2].x() + headW;
            p.drawEllipse(QPointF(dotX, lineY - 0.25 * u), 0.18 * u, 0.18 * u);
            QPainterPath flag;
            const QPointF top = stemTops.back();
            flag.moveTo(top);
            flag.cubicTo(top + QPointF(0.2 * u, 0.9 * u), top + QPointF(1.2 * u, 1.0 * u),
                         top + QPointF(0.8 * u, 2.0 * u));
            // The flag is an open curve; with the ink brush still set, the path would be filled as
            // a solid shape.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, std::max(1.5, u / 4)));
            p.drawPath(flag);
        }
    }

    if (!m_taps)
        return;
    // Where each tap fell, and the notes nobody tapped.
    for (std::size_t i = 0; i < m_taps->tapOfOnset.size() && i < heads.size(); ++i)
        if (m_taps->tapOfOnset[i] < 0) {
            // The ring's radii are the head's full width and nearly its full height, so it stands
            // clear around the note instead of covering it.
            p.setPen(QPen(bad, std::max(1.5, u / 5)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(heads[i], headW, 0.95 * u);
        }
    QFont small = font();
    // Qt reports a point size of -1 for a font set in pixels; scaling that would give no usable
    // size, so 8 points are taken.
    small.setPointSizeF(font().pointSizeF() > 0 ? font().pointSizeF() * 0.85 : 8);
    p.setFont(small);
    for (const TapResult& tap : m_taps->taps) {
        const double x = xAt(tap.atMs);
        // A tap is drawn in the right colour only if it answers a note and does so within the
        // tolerance; one too many shares the wrong colour with one early or late.
        const bool ok = tap.onset >= 0 && tap.inTime;
        const QColor c = ok ? good : bad;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPolygonF mark;
        // A triangle whose tip points up at the moment of the tap, towards the notes.
        mark << QPointF(x, tapY - 0.5 * u) << QPointF(x - 0.45 * u, tapY + 0.35 * u)
             << QPointF(x + 0.45 * u, tapY + 0.35 * u);
        p.drawPolygon(mark);
        p.setPen(c);
        // Negative numbers bring their own sign, so only late taps need one added: 20.4 reads
        // "+20" and -12.3 reads "-12". A tap too many answers no note, so a word takes the place
        // of its distance.
        const QString label = tap.onset < 0 ? tr("extra")
                                            : (tap.offMs > 0 ? QStringLiteral("+") : QString()) +
                                                  QString::number(std::lround(tap.offMs));
        // "+20" and "-12" read so on a right-to-left desktop too.
        p.drawText(QRectF(x - 2 * h, tapY + 0.5 * u, 4 * h, 1.3 * h),
                   Qt::AlignHCenter | Qt::AlignTop, readingLeftToRight(label));
    }
}

} // namespace ordano
