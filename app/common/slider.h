// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

namespace ordano {

/// The timing, volume and pan slider: a horizontal slider with design-time range, small
/// and large change and tick spacing, whose changed() fires whenever the value changes,
/// whether the user moved it or the program set it. Inside a disabled frame it cannot be
/// moved and keeps its value.
class Slider : public QSlider {
    Q_OBJECT
public:
    struct Design {
        int min = 0;
        int max = 10;
        int smallChange = 1;
        int largeChange = 5;
        int tickSpacing = 1;
    };
    Slider(const Design& design, QWidget* parent);

signals:
    void changed();
};

} // namespace ordano
