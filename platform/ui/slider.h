#pragma once

#include "platform/ui/track_control.h"

namespace platform {

/// Chooses a number from a range, which is 0 to 1 at first.
class Slider : public TrackControl {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  float MinValue() const { return minValue_; }
  void SetMinValue(float value) { ChangeLimit(minValue_, value); }
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value) { ChangeLimit(maxValue_, value); }

  /// Kept inside the range, so scene data gives the range first.
  float GetValue() const { return value_; }
  void SetValue(float value);
  /// The value as a fraction of the range.
  float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue_, maxValue_, fraction)); }

  /// Anchored to the part of its parent that the value has reached.
  const Ref<RectTransform>& FillRect() const { return fillRect_; }
  void SetFillRect(Ref<RectTransform> fill) { ChangeLook(fillRect_, std::move(fill)); }

 private:
  Span HandleSpan() const override { return {NormalizedValue(), 0}; }
  void MoveHandleTo(float start) override { SetNormalizedValue(start); }
  void ShowValue() override;

  void ChangeLimit(float& limit, float value);

  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  Ref<RectTransform> fillRect_;
};

}  // namespace platform
