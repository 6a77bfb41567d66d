/*
 * Registers the framework's component types by name of class, in groups that roughly follow the
 * folders of their headers. The tween shortcuts have a registration function of their own, which
 * is called from here, so that a program needs only this one call for both. It has to come before
 * a scene file that uses these types is loaded.
 */
#include "framework/components/types.h"

#include "framework/components/activation/linked_switches.h"
#include "framework/components/activation/object_helpers.h"
#include "framework/components/activation/state_machines.h"
#include "framework/components/activation/timed_actions.h"
#include "framework/components/effects/performed_outline.h"
#include "framework/components/effects/quad_filler.h"
#include "framework/components/effects/text_offset.h"
#include "framework/components/objects/camera_helpers.h"
#include "framework/components/objects/colors.h"
#include "framework/components/objects/editor_support.h"
#include "framework/components/objects/motion.h"
#include "framework/components/objects/position_layout.h"
#include "framework/components/pools/scene_object_key.h"
#include "framework/components/pools/scene_object_key_pool.h"
#include "framework/components/pools/scene_object_pool.h"
#include "framework/components/radio_group.h"
#include "framework/components/scroll/list_scrollbars.h"
#include "framework/components/scroll/scroll_bar_move_helper.h"
#include "framework/components/scroll/scroll_rect_center_selector.h"
#include "framework/components/text_group.h"
#include "framework/components/trackers/facing_trackers.h"
#include "framework/components/trackers/following_trackers.h"
#include "framework/components/widgets/multi_click_trigger.h"
#include "framework/components/widgets/rect_dummy.h"
#include "framework/components/widgets/scale_button.h"
#include "framework/components/widgets/toggle_helper.h"
#include "framework/components/widgets/ui_image_tiled.h"
#include "framework/tween_shortcuts/types.h"

namespace ZAvedureve {

using platform::RegisterTypes;

void RegisterComponentTypes() {
  RegisterTweenShortcutTypes();
  RegisterTypes<RadioGroup, RadioItem, TextGroup>();
  // EnableWith is written with its namespace because it is not a direct member of this one; the
  // same goes for TextOffset below.
  RegisterTypes<ActiveDelegation, ActiveDelegator, Corvelle::EnableWith, ActiveEvent, DelayAction,
                DelayActive, DeactiveStateMachine, DisableAnimatorStateMachine, SceneObjectHelper,
                MoveTransform>();
  RegisterTypes<PerformedOutline, QuadFiller, Corvelle::TextOffset>();
  RegisterTypes<CameraDispatcher, CanvasToMainCamera, AwakeColor, ColorMaterial, DeleteOnPlay,
                DisableOnPlay, RendererBreakOnBuild, ObjectRotation, ObjectRotationDivide,
                WigglePosition, PositionLayout>();
  RegisterTypes<SceneObjectKey, SceneObjectKeyPool, SceneObjectKeyReleaseDelay, SceneObjectPool>();
  RegisterTypes<ListScrollbarExtension, ListScrollbarBottomEffector, ScrollBarMoveHelper,
                ScrollRectCenterSelector>();
  // Trackers that follow and trackers that face share one list. AbsTracker is not in it, though
  // the five that follow name it as their base in Describe.
  RegisterTypes<PositionTracker, RotationTracker, TransformTracker, CameraPositionTracker,
                UISizeTracker, Billboard, LookAtCamera, LookAtCameraAndScale, LookAtTransform>();
  // RectDummy declares no Describe of its own, since it adds no fields to those of its bases. A
  // new widget needs its header included above as well as a place in this list, because the
  // template is given the class itself.
  RegisterTypes<ScaleButton, MultiClickTrigger, RectDummy, ToggleHelper, UIImageTiled>();
}

}  // namespace ZAvedureve
