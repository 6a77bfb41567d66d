/*
 * Passes the news of a written step field on to the driving tween, and describes actions and their
 * targets as text.
 */
#include "framework/tween/base_tween_action.h"

#include "framework/core/transform_extension.h"
#include "framework/tween/s_tween_state.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve::TweenAction {

using platform::EngineObject;
using platform::Format;
using platform::Ref;
using platform::SceneMember;
using platform::ShortTypeName;

namespace {

// Falls back step by step: "Null" without a target, the target's own text when it has no scene
// object, and otherwise that text with scene name and path.
std::string TargetText(const Ref<EngineObject>& target) {
  if (!target) return "Null";
  const Ref<SceneMember> member = target.As<SceneMember>();
  if (!member || !member->GetSceneObject()) return target->ToString();
  return Format("{0}({1}.scene/{2})", target, member->GetSceneObject()->GetScene().Name(),
                TransformExtension::Path(member->GetTransform()));
}

}  // namespace

void BaseTweenAction::StepFieldWritten() {
  // One that its last tween gave back may be bound to another by now.
  if (_state && _state->_action.Value() == this) _state->StepFieldWritten();
}

std::string BaseTweenAction::ToString() const {
  // typeid of the object gives the derived class, so subclasses share this text.
  return Format("{0}(Target:{1})", ShortTypeName(typeid(*this)), TargetText(Target()));
}

}  // namespace ZAvedureve::TweenAction
