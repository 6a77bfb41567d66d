/*
 * Holds a scrollbar's value within 0..1 and on its steps; code, a new step count and a dragged
 * handle all go through SetValue.
 */
#include "platform/ui/scrollbar.h"

#include <cmath>

namespace platform {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
  type.Base<TrackControl>()
      .Setting("numberOfSteps", &Scrollbar::NumberOfSteps, &Scrollbar::SetNumberOfSteps)
      .Setting("size", &Scrollbar::Size, &Scrollbar::SetSize)
      .Setting("value", &Scrollbar::GetValue, &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float value) {
  // The comparison is false for NaN, which thus becomes 0.
  value = value > 0 ? Clamp01(value) : 0;
  if (numberOfSteps_ > 1) {
    // Three steps have two gaps, so 0.3 becomes round(0.6) / 2, which is 0.5.
    const auto gaps = static_cast<float>(numberOfSteps_ - 1);
    value = std::round(value * gaps) / gaps;
  }
  if (ChangeLook(value_, value)) Announce(onValueChanged, value);
}

void Scrollbar::SetNumberOfSteps(int count) {
  if (Change(numberOfSteps_, count)) SetValue(value_);
}

void Scrollbar::MoveHandleTo(float start) {
  // Reverses HandleSpan. A handle that fills the track has no room to move, and would make the
  // divisor 0.
  if (size_ < 1) SetValue(start / (1 - size_));
}

}  // namespace platform
