// SPDX-License-Identifier: GPL-3.0-or-later
#include "melody/pianokeyboard.h"

#include "melody/pianokey.h"

#include <QFontMetrics>

#include <cmath>

namespace ordano {

namespace {

constexpr int kWhiteKeys = 7;
// A piano's proportions: a white key about twice as tall as wide, the black keys 0.6 of it
// both ways.
constexpr double kHeightPerWidth = 975.0 / 480.0;
constexpr double kBlackShare = 0.6;
// Where each pitch class stands: the white key it is, or the white key a black key follows.
constexpr std::array<int, 12> kWhiteIndex{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

bool isBlack(int pc)
{
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

} // namespace

PianoKeyboard::PianoKeyboard(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PianoKeyboard::addKeys(const std::array<QString, 12>& names)
{
    for (int i = 0; i < 12; ++i)
        m_keys[static_cast<std::size_t>(i)] =
            new PianoKey(isBlack(i), names[static_cast<std::size_t>(i)], this);
    for (PianoKey* key : m_keys)
        if (key->isBlack())
            key->raise(); // over the gaps, on top of the white keys
}

int PianoKeyboard::whiteKeyWidth() const
{
    // Room for a note name of four letters ("Sol#") on a black key.
    const QFontMetrics fm(font());
    const int name = fm.horizontalAdvance(QStringLiteral("Sol#"));
    return std::max(fm.height() * 2, static_cast<int>(std::ceil((name + 4) / kBlackShare)));
}

QSize PianoKeyboard::sizeHint() const
{
    const int key = whiteKeyWidth();
    return QSize(key * kWhiteKeys + 1, static_cast<int>(std::lround(key * kHeightPerWidth)));
}

QSize PianoKeyboard::minimumSizeHint() const
{
    return sizeHint();
}

void PianoKeyboard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The keys fill the width; the height the layout gave holds them.
    const double pitch = (width() - 1) / static_cast<double>(kWhiteKeys);
    const int whiteHeight = height();
    const int blackWidth = static_cast<int>(std::lround(pitch * kBlackShare));
    const int blackHeight = static_cast<int>(std::lround(whiteHeight * kBlackShare));
    for (int i = 0; i < 12; ++i) {
        PianoKey* key = m_keys[static_cast<std::size_t>(i)];
        if (!key)
            continue;
        const double white = kWhiteIndex[static_cast<std::size_t>(i)];
        if (isBlack(i)) {
            const int centre = static_cast<int>(std::lround((white + 1) * pitch));
            key->setGeometry(centre - blackWidth / 2, 0, blackWidth, blackHeight);
        } else {
            // Neighbours share their border.
            const int left = static_cast<int>(std::lround(white * pitch));
            const int right = static_cast<int>(std::lround((white + 1) * pitch));
            key->setGeometry(left, 0, right - left + 1, whiteHeight);
        }
    }
}

} // namespace ordano
