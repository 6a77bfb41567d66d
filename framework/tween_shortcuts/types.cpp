/*
 * Registers the tweener types of the shortcuts, and runs the tween framework's own registration
 * first, so one call covers both.
 */
#include "framework/tween_shortcuts/types.h"

#include "framework/tween/types.h"
#include "framework/tween_shortcuts/tweeners.h"

namespace ZAvedureve {

using platform::RegisterTypes;

void RegisterTweenShortcutTypes() {
  RegisterTweenTypes();
  RegisterTypes<AlphaTweener, ColorTweener, MoveAnchoredPositionTweener, MoveLocalTweener,
                RotateLocalTweener, ScaleTweener>();
}

}  // namespace ZAvedureve
