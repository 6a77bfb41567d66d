/*
 * Checks the conventions of the math types with values that can be worked out by hand: the order
 * of rotations, rounding and clamping, the ranges of projections, and what curves and random
 * numbers do at their bounds. The tests are independent of each other, and Near compares results
 * that carry rounding errors.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/math/curve.h"
#include "platform/math/matrix.h"
#include "platform/math/random.h"
#include "tests/support/near.h"

namespace platform {

using platform::Color;
using platform::Color32;
using platform::Curve;
using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;
namespace {

using tests::Near;

TEST(Quaternion, EulerAnglesTurnAboutZThenXThenY) {
  EXPECT_TRUE(Near(Quaternion::FromEuler({0, 90, 0}) * Vector3::Forward(), Vector3::Right()));
  // Right goes up by z, forward by x, and right again by y; any other order ends elsewhere.
  EXPECT_TRUE(Near(Quaternion::FromEuler({90, 90, 90}) * Vector3::Right(), Vector3::Right()));
  EXPECT_TRUE(Near(Quaternion::FromEuler({90, 0, 90}) * Vector3::Right(), Vector3::Forward()));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
  // Angles read back from 0 up to 360, so -10 becomes 350. At a pitch of 90 or -90 the y and z
  // turns share an axis; z then reads 0 and y takes both: 40 - 10 = 30 looking one way, 40 + 10 =
  // 50 the other.
  const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                               {{-10, -20, -30}, {350, 340, 330}},
                                               {{0, 360, 0}, {0, 0, 0}},
                                               {{90, 40, 10}, {90, 30, 0}},
                                               {{-90, 40, 10}, {270, 50, 0}}};
  for (const auto& [given, read] : cases) {
    EXPECT_TRUE(Near(Quaternion::FromEuler(given).EulerAngles(), read, 0.01f));
  }
}

TEST(Quaternion, LookRotationRecoversAnyRotationFromItsAxes) {
  for (const Vector3 angles : {Vector3{10, 20, 30}, {0, 180, 0}, {170, 5, 0}, {5, 0, 175}}) {
    const Quaternion turn = Quaternion::FromEuler(angles);
    // The direction has length 3 on purpose: it need not be normalized.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(turn * Vector3{0, 0, 3}, turn * Vector3::Up()), turn));
  }
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
  // Looking straight up leaves the usual up vector parallel to the direction, and a valid rotation
  // must still come out.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(Lerp, ClampsItsRatioAndTurnsTheShortWay) {
  EXPECT_EQ(Lerp(Vector2{0, 2}, Vector2{4, 4}, 1.5f), (Vector2{4, 4}));
  // 0 + 1.5 * 4 = 6 and 2 + 1.5 * 2 = 5; the clamped form stops at ratio 1.
  EXPECT_EQ(LerpUnclamped(Vector2{0, 2}, Vector2{4, 4}, 1.5f), (Vector2{6, 5}));
  // From 350 to 10 degrees the short way is 20 degrees through 0, so the middle is no turn at all.
  EXPECT_TRUE(
      Near(Lerp(Quaternion::FromEuler({0, 350, 0}), Quaternion::FromEuler({0, 10, 0}), 0.5f),
           Quaternion::Identity()));
}

TEST(Color, BecomesBytesByClampingAndRounding) {
  // 0.5 * 255 = 127.5 rounds up to 128, and NAN, which no comparison would clamp, becomes 0.
  EXPECT_EQ(ToColor32({1.5f, -1, 0.5f, NAN}), (Color32{255, 0, 128, 0}));
  EXPECT_EQ(ToColor32(*Color::TryParse("#0A141E")), (Color32{10, 20, 30, 255}));
  EXPECT_FALSE(Color::TryParse("#0A141G"));
}

TEST(Matrix, ProjectsTheViewIntoTheUnitCube) {
  // At depth 10 a view of 90 degrees reaches 10 up and, at an aspect of 2, 20 sideways. The point
  // is thus the far corner, and depth runs to 1 there.
  const Vector4 corner = Matrix4x4::Perspective(90, 2, 1, 10) * Vector4{20, 10, 10, 1};
  EXPECT_TRUE(Near(corner / corner.w, {1, 1, 1, 1}));
  // The arguments are opposite corners of a box: x = 0 is its left edge, y = 2 its top, and z = 3
  // lies midway between 1 and 5.
  EXPECT_TRUE(
      Near(Matrix4x4::Orthographic({0, 0, 1}, {4, 2, 5}).MultiplyPoint({0, 2, 3}), {-1, 1, 0}));
}

TEST(Curve, FollowsItsSlopesAndIsLevelOutside) {
  const Curve eased{{{1, 0}, {3, 8}}};
  // A quarter of the way, the eased ratio is 3 * 0.25² - 2 * 0.25³ = 0.15625, times 8 is 1.25. The
  // straight curve gives 0.25 * 8 = 2.
  EXPECT_FLOAT_EQ(eased.Evaluate(1.5f), 1.25f);
  EXPECT_EQ(eased.Evaluate(-5), 0);
  EXPECT_EQ(eased.Evaluate(9), 8);
  EXPECT_FLOAT_EQ(Curve::Linear(1, 0, 3, 8).Evaluate(1.5f), 2);
}

TEST(Random, IsRepeatableAndLeavesOutTheIntegerBound) {
  Random::Seed(7);
  const float first = Random::Value();
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), first);

  std::set<int> upwards, downwards;
  for (int draw = 0; draw < 200; ++draw) {
    upwards.insert(Random::Range(2, 5));
    // The second bound is the one left out, even if it is the smaller: 5 can be drawn here and 2
    // cannot.
    downwards.insert(Random::Range(5, 2));
  }
  EXPECT_EQ(upwards, (std::set{2, 3, 4}));
  EXPECT_EQ(downwards, (std::set{3, 4, 5}));
}

}  // namespace
}  // namespace platform
