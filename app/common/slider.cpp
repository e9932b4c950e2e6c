// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/slider.h"

namespace ordano {

// Copies the design values into the Qt slider first and connects valueChanged last, so the set-up
// itself never fires changed().
Slider::Slider(const Design& design, QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(design.min, design.max);
    setSingleStep(design.smallChange);
    setPageStep(design.largeChange);
    setTickInterval(design.tickSpacing);
    setTickPosition(QSlider::TicksBelow);
    connect(this, &QSlider::valueChanged, this, &Slider::changed);
}

} // namespace ordano
