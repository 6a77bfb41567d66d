#pragma once

#include "framework/runtime/s_behaviour.h"
#include "framework/tween/s_easing.h"
#include "framework/tween/s_tween_ck.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"

namespace ZAvedureve {

/// Moves the scrollbar on its object by steps, for an up and a down button.
class ScrollBarMoveHelper : public SBehaviour, public platform::PressHandler {
 public:
  static void Describe(platform::TypeBuilder<ScrollBarMoveHelper>& type);

  /// A smooth step, in the bar's values. Asking sets the bar to 1 when the content fits.
  float MoveDelta();
  void ScrollUp() { Step(+1); }
  void ScrollDown() { Step(-1); }

  void OnPointerDown(const platform::PointerEvent&) override { tck_.Stop(true); }

  /// A step, as a fraction of a page.
  float moveDelta = 0.5f;
  /// In seconds. With 0 the bar jumps, and a page is the size of its handle.
  float smoothDuration = 0.2f;
  /// Scene data only: the step does not apply it.
  SEasingType smoothMethod = SEasingType::easeX2Out;
  /// Replaced at creation.
  platform::Ref<platform::Scrollbar> bar;
  /// Without one, the nearest above it at creation.
  platform::Ref<platform::ScrollRect> scrollRect;

 protected:
  void OnCreate() override;
  void OnDestroy() override { tck_.Stop(); }

 private:
  void Step(float direction);

  STweenCK tck_;
};

}  // namespace ZAvedureve
