/*
 * Compares the named easings with tabulated values, then checks their ends, odd inputs and the
 * preview images. Easing is called as a plain function, so no tween has to run; the setters are
 * tried on the shared dummy state just to read back the type they store.
 */
#include "framework/tween/easing_image.h"
#include "tween_fixture.h"

namespace tests {

using namespace ZAvedureve;
using namespace ZAvedureve::TweenAction;
using platform::Color;
using platform::DestroyImmediate;
using platform::Ref;
using platform::Texture2D;
using platform::ToColor32;
using platform::ToText;

namespace {

using EasingTest = TweenFixture;
using enum SEasingType;

TEST_F(EasingTest, EachNamedSetterPicksItsCurve) {
  // Two ratios lie before the middle and one after it, so both halves of the InOut curves are
  // reached.
  constexpr float kRatios[] = {0.2f, 0.45f, 0.8f};
  // Each row ties a setter to the enumerator's name and to the curve's values at the three ratios:
  // easeX2InOut gives 2 * 0.45 * 0.45 = 0.405 before the middle and 1 - 2 * 0.2 * 0.2 = 0.92 after
  // it.
  const struct {
    STweenState& (STweenState::*setter)();
    const char* name;
    double expected[3];
  } cases[] = {
      {&STweenState::EaseLinear, "linear", {0.200000, 0.450000, 0.800000}},
      {&STweenState::EaseX2In, "easeX2In", {0.040000, 0.202500, 0.640000}},
      {&STweenState::EaseX2Out, "easeX2Out", {0.360000, 0.697500, 0.960000}},
      {&STweenState::EaseX2InOut, "easeX2InOut", {0.080000, 0.405000, 0.920000}},
      {&STweenState::EaseX3In, "easeX3In", {0.008000, 0.091125, 0.512000}},
      {&STweenState::EaseX3Out, "easeX3Out", {0.488000, 0.833625, 0.992000}},
      {&STweenState::EaseX3InOut, "easeX3InOut", {0.032000, 0.364500, 0.968000}},
      {&STweenState::EaseX4In, "easeX4In", {0.001600, 0.041006, 0.409600}},
      {&STweenState::EaseX4Out, "easeX4Out", {0.590400, 0.908494, 0.998400}},
      {&STweenState::EaseX4InOut, "easeX4InOut", {0.012800, 0.328050, 0.987200}},
      {&STweenState::EaseX5In, "easeX5In", {0.000320, 0.018453, 0.327680}},
      {&STweenState::EaseX5Out, "easeX5Out", {0.672320, 0.949672, 0.999680}},
      {&STweenState::EaseX5InOut, "easeX5InOut", {0.005120, 0.295245, 0.994880}},
      {&STweenState::EaseSineIn, "easeSineIn", {0.048943, 0.239594, 0.690983}},
      {&STweenState::EaseSineOut, "easeSineOut", {0.309017, 0.649448, 0.951057}},
      {&STweenState::EaseSineInOut, "easeSineInOut", {0.095492, 0.421783, 0.904508}},
      {&STweenState::EaseExpoIn, "easeExpoIn", {0.003906, 0.022097, 0.250000}},
      {&STweenState::EaseExpoOut, "easeExpoOut", {0.750000, 0.955806, 0.996094}},
      {&STweenState::EaseExpoInOut, "easeExpoInOut", {0.007812, 0.250000, 0.992188}},
      {&STweenState::EaseCircIn, "easeCircIn", {0.020204, 0.106971, 0.400000}},
      {&STweenState::EaseCircOut, "easeCircOut", {0.600000, 0.835165, 0.979796}},
      {&STweenState::EaseCircInOut, "easeCircInOut", {0.041742, 0.282055, 0.958258}},
      {&STweenState::EaseBounceIn, "easeBounceIn", {0.060000, 0.249844, 0.697500}},
      {&STweenState::EaseBounceOut, "easeBounceOut", {0.302500, 0.818906, 0.940000}},
      {&STweenState::EaseBounceInOut, "easeBounceInOut", {0.113750, 0.462188, 0.886250}},
      {&STweenState::EaseBackIn, "easeBackIn", {-0.046451, -0.098388, 0.294198}},
      {&STweenState::EaseBackOut, "easeBackOut", {0.705802, 1.065253, 1.046451}},
      {&STweenState::EaseBackInOut, "easeBackInOut", {-0.092556, 0.259406, 1.092556}},
      {&STweenState::EaseElasticIn, "easeElasticIn", {-0.001953, 0.011049, -0.125000}},
      {&STweenState::EaseElasticOut, "easeElasticOut", {1.125000, 1.044194, 1.001953}},
      {&STweenState::EaseElasticInOut, "easeElasticInOut", {0.007812, -0.125000, 0.992188}},
      {&STweenState::EaseSpring, "easeSpring", {0.557300, 1.000346, 0.972358}},
  };
  for (const auto& [setter, name, expected] : cases) {
    const SEasingType type = (STween::DUMMY().*setter)()._easeType;
    EXPECT_EQ(ToText(type), name);
    for (int at = 0; at < 3; ++at) {
      // The table has six decimals, so the tolerance must allow for rounding as well as for float
      // error.
      EXPECT_NEAR(SEasing::Easing(type, kRatios[at]), expected[at], 3e-6) << name;
    }
    // The exponential curves miss 0 or 1 by a little and have exact checks in the next test. The
    // comparison relies on easeExpoIn, easeExpoOut and easeExpoInOut standing next to each other
    // in the enum.
    if (type >= easeExpoIn && type <= easeExpoInOut) continue;
    EXPECT_NEAR(SEasing::Easing(type, 0), 0, 1e-6) << name;
    EXPECT_NEAR(SEasing::Easing(type, 1), 1, 1e-6) << name;
  }
}

TEST_F(EasingTest, EndsAndStrayInputs) {
  // 2^-10 at the start of In, 1 - 2^-10 at the end of Out, and half of 2^-10 at the start of
  // InOut.
  EXPECT_EQ(SEasing::Easing(easeExpoIn, 0), 0.0009765625f);
  EXPECT_EQ(SEasing::Easing(easeExpoOut, 1), 0.9990234375f);
  EXPECT_EQ(SEasing::Easing(easeExpoInOut, 0), 0.00048828125f);
  // The spring holds at 1 past its end, while the square goes on: 3 * 3 = 9.
  EXPECT_EQ(SEasing::Easing(easeSpring, 1.5f), 1);
  EXPECT_EQ(SEasing::Easing(easeX2In, 3), 9);
  for (const int number : {-1, 1, 33}) EXPECT_EQ(SEasing::Easing(SEasingType(number), 0.3f), 0.3f);
}

TEST_F(EasingTest, DrawsEachPreviewOnce) {
  const Ref<Texture2D> preview = EasingImage::Get(easeX2In);
  const auto shows = [&](int x, int y, Color color) {
    return ToColor32(preview->GetPixel(x, y)) == ToColor32(color);
  };
  // The limit lines at y 20 and 80 stand for 0 and 1. At the middle the square gives 0.25, so the
  // curve is at 20 + 0.25 * 60 = 35.
  EXPECT_TRUE(shows(50, 35, EasingImage::lineColor));
  EXPECT_TRUE(shows(50, 50, EasingImage::backgroundColor));
  EXPECT_TRUE(shows(50, 20, EasingImage::limitColor));
  EXPECT_TRUE(shows(50, 80, EasingImage::limitColor));

  EXPECT_EQ(EasingImage::Get(easeX2In), preview);
  // A destroyed picture must not be handed out again.
  DestroyImmediate(preview);
  EXPECT_TRUE(EasingImage::Get(easeX2In));
}

}  // namespace
}  // namespace tests
