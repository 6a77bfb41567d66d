#pragma once

#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

using platform::AnimationStateBehaviour;
using platform::Animator;

/// Acts when its state has played through or is left, and when the state machine is left.
class StateEndBehaviour : public AnimationStateBehaviour {
 public:
  void OnStateUpdate(Animator& animator, float normalizedTime) override {
    if (normalizedTime > 1) OnStateEnd(animator);
  }
  void OnStateExit(Animator& animator) override { OnStateEnd(animator); }
  void OnStateMachineExit(Animator& animator) override { OnStateEnd(animator); }

 private:
  virtual void OnStateEnd(Animator& animator) = 0;
};

/// Switches the animated object off.
class DeactiveStateMachine : public StateEndBehaviour {
 private:
  void OnStateEnd(Animator& animator) override { animator.GetSceneObject()->SetActive(false); }
};

/// Disables the animator.
class DisableAnimatorStateMachine : public StateEndBehaviour {
 public:
  static void Describe(TypeBuilder<DisableAnimatorStateMachine>& type) {
    type.Base<AnimationStateBehaviour>().Field("withSceneObject",
                                               &DisableAnimatorStateMachine::withSceneObject);
  }

  /// Whether it switches the object off too.
  bool withSceneObject = true;

 private:
  void OnStateEnd(Animator& animator) override {
    animator.SetEnabled(false);
    if (withSceneObject) animator.GetSceneObject()->SetActive(false);
  }
};

}  // namespace ZAvedureve
