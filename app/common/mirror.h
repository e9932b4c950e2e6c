#pragma once

#include <QWidget>

#include <functional>

namespace ordano {

/// For a right-to-left desktop (an Arabic or Hebrew one, or -reverse): the controls placed
/// on the design's grid below @p root change sides, as Qt's layouts do by themselves;
/// @p rootWidth is the width they are mirrored in. Their texts still read left to right:
/// they are English (or another left-to-right language), and a mirrored paragraph would
/// show "C#" as "#C". What @p keep holds (a piano keyboard, which has its low notes on the
/// left everywhere) keeps its inside as it is. Does nothing on a left-to-right desktop.
void mirrorForRightToLeft(QWidget* root, int rootWidth,
                          const std::function<bool(const QWidget*)>& keep = {});

} // namespace ordano
