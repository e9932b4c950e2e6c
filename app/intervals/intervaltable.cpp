#include "intervals/intervaltable.h"

namespace ordano {

const std::array<IntervalRow, kIntervalCount>& intervalRows()
{
    // The fourth and the fifth read differently on the check box and in the answer.
    static const std::array<IntervalRow, kIntervalCount> rows{{
        {"Unison", "Unison", true},
        {"2nd minor", "2nd minor", false},
        {"2nd major", "2nd major", true},
        {"3rd minor", "3rd minor", false},
        {"3rd major", "3rd major", true},
        {"4th perfect", "Perfect 4th", true},
        {"5th diminished", "5th diminished", false},
        {"5th perfect", "Perfect 5th", true},
        {"6th minor", "6th minor", false},
        {"6th major", "6th major", true},
        {"7th minor", "7th minor", false},
        {"7th major", "7th major", true},
        {"Octave", "Octave", true},
    }};
    return rows;
}

} // namespace ordano
