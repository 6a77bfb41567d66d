/*
 * Keeps a number inside its limits and shows it as the handle's position and the length of the
 * fill.
 */
#include "platform/ui/slider.h"

namespace platform {

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<TrackControl>()
      .Setting("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Setting("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Setting("value", &Slider::GetValue, &Slider::SetValue)
      .Setting("fillRect", &Slider::FillRect, &Slider::SetFillRect)
      .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
}

void Slider::SetValue(float value) {
  if (ChangeLook(value_, Clamp(value, minValue_, maxValue_))) Announce(onValueChanged, value_);
}

void Slider::ShowValue() {
  TrackControl::ShowValue();
  AnchorTo(fillRect_, {0, NormalizedValue()});
}

void Slider::ChangeLimit(float& limit, float value) {
  // Setting the value again clamps it to the new range: with a value of 8, lowering the maximum
  // from 10 to 5 makes it 5 and announces that.
  if (ChangeLook(limit, value)) SetValue(value_);
}

}  // namespace platform
