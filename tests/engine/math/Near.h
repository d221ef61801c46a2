/*
 * The vector overloads of Near choose the component count and hand over to one shared loop, while
 * rotations are compared by the angle between them. Each returns a gtest assertion result, so it
 * belongs inside EXPECT_TRUE or ASSERT_TRUE.
 */
#pragma once

// Component-wise comparisons with a tolerance, printing both values in full on failure.

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine::testing {

// N has to be given by the caller; T is deduced and needs only operator[].
template <int N, class T>
std::string Components(const T& v) {
  std::ostringstream out;
  out << "(";
  for (int i = 0; i < N; ++i) out << (i ? ", " : "") << v[i];
  out << ")";
  return out.str();
}

template <int N, class T>
::testing::AssertionResult NearComponents(const T& actual, const T& expected, float tolerance) {
  for (int i = 0; i < N; ++i) {
    // Written as a negated <= so that a NaN component fails; a plain > would let it pass.
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
      return ::testing::AssertionFailure() << Components<N>(actual) << " is not within " << tolerance << " of "
                                           << Components<N>(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

// Plain overloads instead of a template let callers write the expected value as a braced list,
// from which no type could be deduced.
inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance = 1e-4f) {
  return NearComponents<2>(actual, expected, tolerance);
}
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  return NearComponents<3>(actual, expected, tolerance);
}
inline ::testing::AssertionResult Near(const Vector4& actual, const Vector4& expected, float tolerance = 1e-4f) {
  return NearComponents<4>(actual, expected, tolerance);
}

// The same rotation: q and -q both count.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees = 0.01f) {
  // Comparing components would reject -q, although it turns everything the same way.
  float angle = Quaternion::Angle(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace engine::testing
