// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

namespace ordano {

class PianoKey;

/// The one-octave keyboard: twelve keys laid out as a piano's, the black keys 0.6 of a
/// white key's width and height, centred over the gap between two white keys, so that the
/// middle of every white key is white. Its size follows the font: room for a note name of
/// four letters on a black key.
class PianoKeyboard final : public QWidget {
    Q_OBJECT
public:
    explicit PianoKeyboard(QWidget* parent);

    /// Makes the twelve keys, C to B, named @p names.
    void addKeys(const std::array<QString, 12>& names);
    PianoKey* key(int pitchClass) const { return m_keys[static_cast<std::size_t>(pitchClass)]; }
    const std::array<PianoKey*, 12>& keys() const { return m_keys; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// A white key's width at the window's font.
    int whiteKeyWidth() const;

    std::array<PianoKey*, 12> m_keys{};
};

} // namespace ordano
