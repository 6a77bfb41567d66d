/*
 * Starts the tween of each concrete tweener. Play passes the two configured values to Create,
 * which picks the shortcut's from-to or to-only form, and hands the resulting state to
 * AbstractTweener::Play.
 */
#include "framework/tween_shortcuts/tweeners.h"

#include "framework/tween_shortcuts/color_shortcuts.h"
#include "framework/tween_shortcuts/transform_shortcuts.h"
#include "platform/ui/canvas.h"

namespace ZAvedureve {

using platform::Canvas;
using platform::Color;
using platform::Inactive;
using platform::NullReferenceError;
using platform::TypeBuilder;
using platform::Vector3;

void AlphaTweener::Play() {
  // This shortcut yields a pointer, which is null when nothing can fade, so it must be checked
  // before the dereference below.
  STweenState* const tween = Create(STween::alpha, _from, _to);
  if (!tween) {
    // As when any new tween takes over, the one before ends.
    Stop();
    throw NullReferenceError(ToString() + " has nothing to fade");
  }
  AbstractTweener::Play(*tween);
}

ColorTweener::ColorTweener() {
  _from = {1, 1, 0.5f, 1};
  _to = Color::White();
}

void ColorTweener::Play() { AbstractTweener::Play(Create(STween::color, _from, _to)); }

void ColorTweener::OnResetFrom() { STween::color(GetSceneObject(), _from, 0); }

void MoveAnchoredPositionTweener::Describe(TypeBuilder<MoveAnchoredPositionTweener>& type) {
  type.Base<ValueTweener>().Field("useMultiplyCanvasSize",
                                  &MoveAnchoredPositionTweener::useMultiplyCanvasSize);
}

void MoveAnchoredPositionTweener::Play() {
  AbstractTweener::Play(Create(STween::anchored, PositionFor(_from), PositionFor(_to)));
}

Vector3 MoveAnchoredPositionTweener::PositionFor(Vector3 setting) {
  if (!useMultiplyCanvasSize) return setting;
  // The canvas transform is looked up on first use and kept while it is live, but its size is read
  // anew on each call.
  if (!canvasTransform_) {
    canvasTransform_ = GetComponentInParent<Canvas>(Inactive::Include)->GetTransform()->AsRect();
  }
  // On an 800 by 600 canvas, (0.5, -1, 7) becomes (400, -600, 0).
  return WithZ(setting.XY() * canvasTransform_->GetRect().Size());
}

void MoveLocalTweener::Play() { AbstractTweener::Play(Create(STween::moveLocal, _from, _to)); }

void RotateLocalTweener::Describe(TypeBuilder<RotateLocalTweener>& type) {
  type.Base<ValueTweener>().Field("useQuaternion", &RotateLocalTweener::useQuaternion);
}

void RotateLocalTweener::Play() {
  // From 0 to 350 degrees about one axis, the quaternion form turns 10 degrees backwards, while
  // the angle form sweeps all 350.
  AbstractTweener::Play(useQuaternion ? Create(STween::rotateLocalQ, _from, _to)
                                      : Create(STween::rotateLocal, _from, _to));
}

void ScaleTweener::Play() { AbstractTweener::Play(Create(STween::scale, _from, _to)); }

}  // namespace ZAvedureve
