// SPDX-License-Identifier: GPL-3.0-or-later
#include "sing/centsmeter.h"

#include "common/colours.h"
#include "common/mirror.h"
#include "sing/singtable.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ordano {

namespace {

// Draws a needle for the note heard on a scale of cents round a target note. setTarget() and
// setHeard() store what is to be shown, renew the accessible description and ask for a repaint.
// xAt() turns cents into a horizontal position for the zone, the ticks and the needle alike, so
// that they agree at any width.
constexpr double kScaleCents = 100; // the scale's reach either side

} // namespace

CentsMeter::CentsMeter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("centsmeter"));
    setLayoutDirection(Qt::LeftToRight); // flat to sharp, as a tuner reads
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Tuning"));
    describe();
}

void CentsMeter::setTarget(int note, double toleranceCents)
{
    m_target = note;
    m_tolerance = toleranceCents;
    // The old reading was measured from the former note and means nothing against the new one.
    m_heard.reset();
    describe();
    update();
}

void CentsMeter::setHeard(std::optional<double> cents)
{
    // An unchanged reading, silence after silence included, costs no repaint.
    if (m_heard == cents)
        return;
    m_heard = cents;
    describe();
    update();
}

QSize CentsMeter::sizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 24, h * 4};
}

QSize CentsMeter::minimumSizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 12, h * 4};
}

double CentsMeter::xAt(double cents) const
{
    const double margin = fontMetrics().height() * 1.5;
    // Readings beyond the scale stay at its end. With a margin of 30 and a width of 460, -100 lies
    // at 30, 0 at 230 and 50 at 330.
    const double clamped = std::clamp(cents, -kScaleCents, kScaleCents);
    return margin + (clamped + kScaleCents) / (2 * kScaleCents) * (width() - 2 * margin);
}

void CentsMeter::describe()
{
    if (m_target == 0) {
        setAccessibleDescription(tr("No note to sing yet."));
        return;
    }
    QString text = tr("To sing: %1.").arg(noteWithOctave(m_target));
    if (m_heard)
        text += QLatin1Char(' ') +
                tr("Heard: %1 cents.").arg(QString::asprintf("%+ld", std::lround(*m_heard)));
    setAccessibleDescription(text);
}

void CentsMeter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor behind = palette().color(QPalette::Window);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor good = readableOn(kRightColour, behind);
    const QColor bad = readableOn(kWrongColour, behind);
    const double h = fontMetrics().height();
    // The half pixel puts the thin line on pixel centres, so that antialiasing does not spread it
    // over two rows.
    const double scaleY = std::round(h * 2.2) + 0.5;
    // The tolerance, round the centre.
    const QRectF zone(QPointF(xAt(-m_tolerance), scaleY - 0.5 * h),
                      QPointF(xAt(m_tolerance), scaleY + 0.5 * h));
    p.fillRect(zone, mixed(good, behind, 0.75));
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(xAt(-kScaleCents), scaleY), QPointF(xAt(kScaleCents), scaleY));
    // Ticks at multiples of 50 are twice as long as the others and carry a text; the centre shows
    // the target's name, or 0 without one.
    for (int c = -100; c <= 100; c += 25) {
        const double x = std::round(xAt(c)) + 0.5;
        const double tick = c % 50 == 0 ? 0.5 * h : 0.25 * h;
        p.drawLine(QPointF(x, scaleY - tick), QPointF(x, scaleY + tick));
        if (c % 50 == 0)
            p.drawText(QRectF(x - 2 * h, scaleY + 0.55 * h, 4 * h, 1.2 * h), Qt::AlignHCenter,
                       readingLeftToRight(c == 0 ? (m_target ? noteWithOctave(m_target)
                                                             : QStringLiteral("0"))
                                                 : QString::asprintf("%+d", c)));
    }
    p.drawText(QRectF(0, 0, 1.4 * h, 2 * h), Qt::AlignCenter, QStringLiteral("\u266D"));
    p.drawText(QRectF(width() - 1.4 * h, 0, 1.4 * h, 2 * h), Qt::AlignCenter,
               QStringLiteral("\u266F"));
    if (!m_heard || m_target == 0)
        return;
    // A reading exactly at the tolerance counts as in tune, as it does in SungNoteJudge.
    const bool inTune = std::abs(*m_heard) <= m_tolerance;
    const double x = xAt(*m_heard);
    p.setPen(QPen(inTune ? good : bad, std::max(2.0, h / 6)));
    p.drawLine(QPointF(x, scaleY - 1.3 * h), QPointF(x, scaleY + 0.4 * h));
    p.setPen(inTune ? good : bad);
    // The needle stops at the scale's end, so words replace the number beyond it: 130 cents reads
    // "far sharp" with the needle at +100.
    p.drawText(QRectF(x - 3 * h, 0, 6 * h, 0.9 * h), Qt::AlignCenter,
               std::abs(*m_heard) > kScaleCents
                   ? (*m_heard > 0 ? tr("far sharp") : tr("far flat"))
                   : readingLeftToRight(
                         tr("%1 ct").arg(QString::asprintf("%+ld", std::lround(*m_heard)))));
}

} // namespace ordano
