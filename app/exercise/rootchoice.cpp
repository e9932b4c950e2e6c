// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/rootchoice.h"

#include "common/notenames.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cmath>

namespace ordano {

namespace {
constexpr int kBelowFixedC = 59; // "Fixed C", item 1, is note 60
} // namespace

int baseRoot(int item, RandomSource& random)
{
    // Only Random touches the random source; r = 0.5 picks index 6, so item 7, note 66.
    if (item == 0) {
        random.reseed();
        return pickIndex(random.next(), 12) + 1 + kBelowFixedC;
    }
    return item + kBelowFixedC;
}

QString rootName(int note)
{
    return letterName(note);
}

QStringList rootBoxItems()
{
    QStringList items{QCoreApplication::translate("RootChoice", "Random")};
    // The order must match baseRoot(): pc 0 lands at index 1, which it turns into note 60, pc 11
    // at 12, note 71.
    for (int pc = 0; pc < 12; ++pc)
        items << QCoreApplication::translate("RootChoice", "Fixed %1").arg(noteName(pc));
    return items;
}

} // namespace ordano
