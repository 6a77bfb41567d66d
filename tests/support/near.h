/*
 * Compares vectors, colours and rotations within a tolerance, and prints both values on failure.
 * The expected tuple takes its type from the actual one, so a braced list will do.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"

namespace tests {

/// For EXPECT_TRUE(Near(actual, {1, 2, 3})), on vectors and colours.
template <platform::FloatTuple V>
testing::AssertionResult Near(V actual, std::type_identity_t<V> expected, float within = 1e-3f) {
  // A distance that is NaN fails this comparison, so it counts as not near.
  if (Distance(actual, expected) <= within) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

inline testing::AssertionResult Near(platform::Quaternion actual, platform::Quaternion expected,
                                     float degrees = 0.01f) {
  if (Angle(actual, expected) <= degrees) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << actual.EulerAngles().ToString() << " is not " << expected.EulerAngles().ToString();
}

}  // namespace tests
