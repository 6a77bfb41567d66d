#pragma once

#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

/// Acts when its state has played through or is left, and when the state machine is left.
class StateEndBehaviour : public platform::AnimationStateBehaviour {
 public:
  void OnStateUpdate(platform::Animator& animator, float normalizedTime) override {
    if (normalizedTime > 1) OnStateEnd(animator);
  }
  void OnStateExit(platform::Animator& animator) override { OnStateEnd(animator); }
  void OnStateMachineExit(platform::Animator& animator) override { OnStateEnd(animator); }

 private:
  virtual void OnStateEnd(platform::Animator& animator) = 0;
};

/// Switches the animated object off.
class DeactiveStateMachine : public StateEndBehaviour {
 private:
  void OnStateEnd(platform::Animator& animator) override {
    animator.GetSceneObject()->SetActive(false);
  }
};

/// Disables the animator.
class DisableAnimatorStateMachine : public StateEndBehaviour {
 public:
  static void Describe(platform::TypeBuilder<DisableAnimatorStateMachine>& type) {
    type.Base<platform::AnimationStateBehaviour>().Field(
        "withSceneObject", &DisableAnimatorStateMachine::withSceneObject);
  }

  /// Whether it switches the object off too.
  bool withSceneObject = true;

 private:
  void OnStateEnd(platform::Animator& animator) override {
    animator.SetEnabled(false);
    if (withSceneObject) animator.GetSceneObject()->SetActive(false);
  }
};

}  // namespace ZAvedureve
