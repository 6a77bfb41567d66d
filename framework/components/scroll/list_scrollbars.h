#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"

namespace ZAvedureve {

using platform::Graphic;
using platform::ScopedSubscription;
using platform::Scrollbar;
using platform::ScrollRect;
using platform::Vector2;

/// Keeps scrollbars in step with the scroll view on its object, and pins a bar at 1 while the
/// content fits.
class ListScrollbarExtension : public SBehaviour {
 public:
  static void Describe(TypeBuilder<ListScrollbarExtension>& type);

  /// 1 on each axis where the content is larger than the viewport, else 0.
  Vector2 rectEnabled() const;

  void OnRectValueChanged(Vector2 position);
  void OnVerticalScrollValueChanged(float value);
  void OnHorizontalScrollValueChanged(float value);

  /// Replaced at creation.
  Ref<ScrollRect> rect;
  /// Either may be missing.
  Ref<Scrollbar> verticalScrollbar, horizontalScrollbar;

 protected:
  void OnCreate() override { rect = GetComponent<ScrollRect>(); }
  void OnEnable() override;
  void OnDisable() override { subscriptions_.clear(); }

 private:
  std::vector<ScopedSubscription> subscriptions_;
};

/// Fades a graphic, the hint that more lies below, as a list nears its end.
class ListScrollbarBottomEffector : public SBehaviour {
 public:
  static void Describe(TypeBuilder<ListScrollbarBottomEffector>& type);

  void OnChangeValue(Vector2 position);

  Ref<ScrollRect> scrollRect;
  Ref<Graphic> graphic;
  /// The graphic fades out over so many of the content's last units.
  float ClampSize = 200;

 protected:
  void OnCreate() override;
  void OnEnable() override { OnChangeValue(scrollRect->NormalizedPosition()); }
  void OnDestroy() override { subscription_.Cancel(); }

 private:
  void SetAlpha(float alpha);

  ScopedSubscription subscription_;
};

}  // namespace ZAvedureve
