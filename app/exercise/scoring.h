#pragma once

#include <optional>

namespace ordano {

/// The score shown as a percentage: floor(right x 100 / questions) in double precision,
/// or nothing while no question was counted (the percentage then stays as it is).
/// Right may exceed questions after a Reset with a question pending, giving over 100.
std::optional<int> scorePercentage(int questions, int right);

} // namespace ordano
