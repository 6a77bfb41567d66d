#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"

namespace ZAvedureve {

/// Keeps scrollbars in step with the scroll view on its object, and pins a bar at 1 while the
/// content fits.
class ListScrollbarExtension : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ListScrollbarExtension>& type);

  /// 1 on each axis where the content is larger than the viewport, else 0.
  platform::Vector2 rectEnabled() const;

  void OnRectValueChanged(platform::Vector2 position);
  void OnVerticalScrollValueChanged(float value);
  void OnHorizontalScrollValueChanged(float value);

  /// Replaced at creation.
  platform::Ref<platform::ScrollRect> rect;
  /// Either may be missing.
  platform::Ref<platform::Scrollbar> verticalScrollbar, horizontalScrollbar;

 protected:
  void OnCreate() override { rect = GetComponent<platform::ScrollRect>(); }
  void OnEnable() override;
  void OnDisable() override { subscriptions_.clear(); }

 private:
  std::vector<platform::ScopedSubscription> subscriptions_;
};

/// Fades a graphic, the hint that more lies below, as a list nears its end.
class ListScrollbarBottomEffector : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ListScrollbarBottomEffector>& type);

  void OnChangeValue(platform::Vector2 position);

  platform::Ref<platform::ScrollRect> scrollRect;
  platform::Ref<platform::Graphic> graphic;
  /// The graphic fades out over so many of the content's last units.
  float ClampSize = 200;

 protected:
  void OnCreate() override;
  void OnEnable() override { OnChangeValue(scrollRect->NormalizedPosition()); }
  void OnDestroy() override { subscription_.Cancel(); }

 private:
  void SetAlpha(float alpha);

  platform::ScopedSubscription subscription_;
};

}  // namespace ZAvedureve
