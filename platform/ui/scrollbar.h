#pragma once

#include "platform/ui/track_control.h"

namespace platform {

class Scrollbar : public TrackControl {
 public:
  static void Describe(TypeBuilder<Scrollbar>& type);

  /// Clamped to 0..1, and taken to the nearest step.
  float GetValue() const { return value_; }
  void SetValue(float value);

  /// The handle's share of the track, clamped to 0..1.
  float Size() const { return size_; }
  void SetSize(float size) { ChangeLook(size_, Clamp01(size)); }

  /// How many values it can have; any, when this is less than 2.
  int NumberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int count);

 private:
  Span HandleSpan() const override { return {value_ * (1 - size_), size_}; }
  void MoveHandleTo(float start) override;

  float value_ = 0, size_ = 0.2f;
  int numberOfSteps_ = 0;
};

}  // namespace platform
