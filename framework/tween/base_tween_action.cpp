#include "framework/tween/base_tween_action.h"

#include "framework/core/transform_extension.h"
#include "framework/tween/tween_engine.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve::TweenAction {

using platform::SceneMember;
using platform::ShortTypeName;

namespace {

std::string TargetText(const Ref<EngineObject>& target) {
  if (!target) return "Null";
  const Ref<SceneMember> member = target.As<SceneMember>();
  if (!member || !member->GetSceneObject()) return target->ToString();
  return Format("{0}({1}.scene/{2})", target, member->GetSceneObject()->GetScene().Name(),
                TransformExtension::Path(member->GetTransform()));
}

/// Steps that call the action's Update, with the easing's curve inlined.
struct UpdatePlainly {
  template <SEasingType Kind>
  static void Step(const PlainWrite& write, float progress) {
    write.action->Update(SEasing::Ease<Kind>(progress));
  }
};

}  // namespace

PlainWrite BaseTweenAction::Plain(SEasingType ease) {
  return {kPlainFunctions<UpdatePlainly>[SEasing::IndexOf(ease)], this};
}

void BaseTweenAction::CancelPlainSteps() const {
  if (_state && _state->_action == this) TweenEngine::Current().CancelPlainSteps(*_state);
}

std::string BaseTweenAction::ToString() const {
  return Format("{0}(Target:{1})", ShortTypeName(typeid(*this)), TargetText(Target()));
}

}  // namespace ZAvedureve::TweenAction
