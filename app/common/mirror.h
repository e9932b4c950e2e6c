// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;

namespace ordano {

/// For a right-to-left desktop (an Arabic or Hebrew one, or -reverse): the controls placed
/// on the design's grid below @p root change sides, as Qt's layouts do by themselves;
/// @p rootWidth is the width they are mirrored in. Their texts still read left to right:
/// they are English (or another left-to-right language), and a mirrored paragraph would
/// show "C#" as "#C". What @p keep holds (a piano keyboard, which has its low notes on the
/// left everywhere) keeps its inside as it is. Does nothing on a left-to-right desktop.
void mirrorForRightToLeft(QWidget* root, int rootWidth,
                          const std::function<bool(const QWidget*)>& keep = {});

/// @p text as it is to be shown so that it reads left to right: on a right-to-left desktop
/// between two left-to-right marks (Qt lays every text out in the application's direction,
/// whatever the widget's: "C#" would show "#C", "24=Guitar" "Guitar=24"); as it is elsewhere.
QString readingLeftToRight(const QString& text);
/// The same for every item of @p combo, for a list filled after the window was mirrored.
void readItemsLeftToRight(QComboBox* combo);

} // namespace ordano
