#pragma once

namespace ov::rnd {

bool boolWithProbability(float probability);

/// The ends may come in either order. For integers both ends are included.
float randBetween(float a, float b);
int randBetween(int a, int b);

/// A number between `min` and `max` whose mean is `average`; an average that is not strictly between them is returned
/// as it is.
float randBetweenWithAvg(float min, float max, float average);

} // namespace ov::rnd
