#include "exercise/rootchoice.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace ordano {

namespace {
constexpr int kBelowFixedC = 59; // "Fixed C", item 1, is note 60
const std::array<const char*, 12> kNames{"C",  "C#", "D",  "D#", "E",  "F",
                                         "F#", "G",  "G#", "A",  "A#", "B"};
} // namespace

int baseRoot(int item, RandomSource& random)
{
    if (item == 0) {
        random.reseed();
        return pickIndex(random.next(), 12) + 1 + kBelowFixedC;
    }
    return item + kBelowFixedC;
}

QString rootName(int note)
{
    return QString::fromLatin1(kNames[static_cast<std::size_t>(((note % 12) + 12) % 12)]);
}

QStringList rootBoxItems()
{
    QStringList items{QStringLiteral("Random")};
    for (const char* name : kNames)
        items << QStringLiteral("Fixed ") + QString::fromLatin1(name);
    return items;
}

} // namespace ordano
