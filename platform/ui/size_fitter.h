#pragma once

#include <optional>

#include "platform/ui/layout.h"
#include "platform/ui/ui_element.h"

namespace platform {

/// Gives its object its preferred width or height, growing about the pivot. A layout group that
/// controls that size of its children has the last word.
class SizeFitter final : public UiElement {
 public:
  static void Describe(TypeBuilder<SizeFitter>& type);

  bool FitsWidth() const { return fitsWidth_; }
  void SetFitsWidth(bool fits);
  bool FitsHeight() const { return fitsHeight_; }
  void SetFitsHeight(bool fits);

  /// None on an axis that it leaves alone.
  std::optional<float> FittedSize(Axis axis) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { Layout::Schedule(*this); }
  void OnParentChanged() override { Layout::Schedule(*this); }

  bool fitsWidth_ = false, fitsHeight_ = false;
};

}  // namespace platform
