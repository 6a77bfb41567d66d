#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/math/curve.h"
#include "platform/scene/asset.h"
#include "platform/scene/behaviour.h"

namespace platform {

class Animator;

/// Attached to a state of an animator, and told what happens to that state.
class AnimationStateBehaviour : public Asset {
 public:
  static void Describe(TypeBuilder<AnimationStateBehaviour>& type);

  /// In every frame that the state is played. The time is 1 when it has played through once.
  virtual void OnStateUpdate(Animator& /*animator*/, float /*normalizedTime*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
  /// After OnStateExit, when the transition leads to no other state.
  virtual void OnStateMachineExit(Animator& /*animator*/) {}
};

/// Drives one member of one object by a curve over the seconds of its state.
struct AnimationTrack {
  static void Describe(TypeBuilder<AnimationTrack>& type);

  Ref<EngineObject> target;
  /// A float, a bool (on from 0.5), or a float inside a member, as "localScale.x".
  std::string member;
  Curve curve;
};

struct AnimationState {
  static void Describe(TypeBuilder<AnimationState>& type);

  std::string name;
  /// In scaled seconds.
  float duration = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<Ref<AnimationStateBehaviour>> behaviours;
};

/// Taken when all the conditions that it sets hold.
struct AnimationTransition {
  static void Describe(TypeBuilder<AnimationTransition>& type);

  /// Empty for any state; `to` itself is then entered again only by a trigger.
  std::string from;
  /// Empty to leave the state machine.
  std::string to;
  /// An integer parameter, and the value that it must have.
  std::string parameter;
  int value = 0;
  /// A trigger, which the transition uses up.
  std::string trigger;
  /// Whether the state must have played through.
  bool atEnd = false;
};

/// A state machine that starts in its first state whenever it is enabled. Each frame it takes the
/// first transition that is open, if any, and plays the state that it is then in.
class Animator final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  /// 0 until it is set.
  int GetInteger(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { integers_[name] = value; }
  /// It stays set until a transition uses it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }

  /// Empty outside the state machine.
  std::string_view StateName() const;

  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;

 private:
  void OnEnable() override { Enter(0); }
  void OnAnimate() override;

  const AnimationState* State() const;
  bool IsOpen(const AnimationTransition& transition) const;
  void Take(const AnimationTransition& transition);
  void Enter(std::size_t state);

  std::map<std::string, int> integers_;
  std::set<std::string> triggers_;
  std::size_t state_ = 0;
  float stateTime_ = 0;
  bool tracksEnded_ = false;
};

}  // namespace platform
