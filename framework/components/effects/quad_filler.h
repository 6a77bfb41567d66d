#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/graphics/renderer.h"
#include "platform/ui/fill.h"
#include "platform/ui/mesh_builder.h"

namespace ZAvedureve {

/// Gives the mesh filter on its object a unit quad that is shown in part, as a filled image is.
/// The mesh follows a change in the late pass.
class QuadFiller : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<QuadFiller>& type);

  /// Clamped to 0..1; at first 0.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { ChangeMesh(fillAmount_, platform::Clamp01(amount)); }
  platform::FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(platform::FillMethod method) { ChangeMesh(fillMethod_, method); }
  /// As Fill::origin; cut to a whole number from 0 to 3.
  float FillOrigin() const { return static_cast<float>(fillOrigin_); }
  void SetFillOrigin(float origin);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { ChangeMesh(fillClockwise_, clockwise); }

  void OnValidate() override { isDirty_ = true; }

 protected:
  void OnCreate() override;

 private:
  void OnLateFrame() override;
  void GenerateFilled();

  template <class T>
  void ChangeMesh(T& setting, T value) {
    isDirty_ |= std::exchange(setting, value) != value;
  }

  float fillAmount_ = 0;
  platform::FillMethod fillMethod_ = platform::FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool isDirty_ = false;
  platform::Ref<platform::MeshFilter> filter_;
  platform::MeshBuilder toFill_;
};

}  // namespace ZAvedureve
