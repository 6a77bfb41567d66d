#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/tween/s_tween.h"
#include "framework/tween/value_actions.h"

// How tweens are made. Every form of Play returns the running tween; when the scaled duration is 0
// or less it writes the end value at once and returns the dummy.

namespace ZAvedureve::STween {

/// A tween's target is null or destroyed.
struct STweenException : platform::Error {
  explicit STweenException(const std::string& message) : platform::Error(message) {}
};

/// Cleared, and not running yet.
STweenState& NewState(float duration);
void ReleaseState(STweenState& state);

BaseTweenAction& NewAction(const TweenAction::ActionClass& type);
template <class Action>
Action& NewAction() {
  return static_cast<Action&>(NewAction(TweenAction::kActionClass<Action>));
}

/// At most once for each NewAction. Null, and an action that no pool made, are ignored; a class
/// that is not the action's raises InvalidCastError.
void ReleaseAction(BaseTweenAction* action);
void ReleaseAction(BaseTweenAction* action, const TweenAction::ActionClass& type);

/// Makes so many more actions of the class ready.
void InitializeAction(const TweenAction::ActionClass& type, int count);
template <class Action>
void InitializeAction(int count) {
  InitializeAction(TweenAction::kActionClass<Action>, count);
}

/// Fills a pool for each of the engine's action classes that is no template.
void InitializeActions();

namespace creation {

/// A plain or shared pointer to an engine object, which comes as a Ref instead, so that the setter
/// too can tell that the object has been destroyed.
template <class Handle>
concept PointerToEngineObject =
    !std::derived_from<Handle, platform::RefBase> && requires(const Handle& handle) {
  requires std::derived_from<std::remove_cvref_t<decltype(*handle)>, platform::EngineObject>;
};

/// Both raise STweenException.
void RequireTarget(bool isThere, const std::type_info& type);
void RefuseDestroyed(const platform::RefBase& target, const std::type_info& type);

/// These take the action over.
STweenState& Start(BaseTweenAction& action, float duration);
STweenState& StartTimer(BaseTweenAction& action, float duration);

template <class Action>
Action& NewConfigured(const auto& configure) {
  Action& action = NewAction<Action>();
  try {
    configure(action);
  } catch (...) {
    ReleaseAction(&action);
    throw;
  }
  return action;
}

template <class Action>
void Bind(Action& action, auto target, const typename Action::Variable& to,
          const typename Action::Variable* from) {
  action.SetComponent(std::move(target));
  action.SetTo(to);
  action.Init();
  if (from) action.SetFrom(*from);
}

template <class Action>
STweenState& PlayOn(const platform::Ref<typename Action::Owner>& target,
                    const typename Action::Variable* from, const typename Action::Variable& to,
                    float duration) {
  RequireTarget(!target.IsNull(), typeid(typename Action::Owner));
  RefuseDestroyed(target, typeid(typename Action::Owner));
  return Start(NewConfigured<Action>([&](Action& action) { Bind(action, target, to, from); }),
               duration);
}

}  // namespace creation

/// A property action, from the target's present value.
template <class Action>
STweenState& Play(const platform::Ref<typename Action::Owner>& target,
                  const typename Action::Variable& to, float duration) {
  return creation::PlayOn<Action>(target, nullptr, to, duration);
}

template <class Action>
STweenState& Play(const platform::Ref<typename Action::Owner>& target,
                  const typename Action::Variable& from, const typename Action::Variable& to,
                  float duration) {
  return creation::PlayOn<Action>(target, &from, to, duration);
}

/// A value action.
template <class Action>
STweenState& Play(const typename Action::Variable& from, const typename Action::Variable& to,
                  float duration, typename Action::Setter setter) {
  creation::RequireTarget(static_cast<bool>(setter), typeid(setter));
  const auto bind = [&](Action& action) { creation::Bind(action, std::move(setter), to, &from); };
  return creation::Start(creation::NewConfigured<Action>(bind), duration);
}

/// A value action whose setter also gets `target`, which may be null but not destroyed, nor point
/// into an engine object that is destroyed. An engine object comes as a Ref. A tween whose target
/// points into an engine object is cancelled at its first step after that object is destroyed.
template <class Action>
requires(!creation::PointerToEngineObject<typename Action::Argument>) STweenState& Play(
    typename Action::Argument target, const typename Action::Variable& from,
    const typename Action::Variable& to, float duration, typename Action::Setter setter) {
  using Target = decltype(target);
  creation::RequireTarget(static_cast<bool>(setter), typeid(setter));
  if constexpr (std::derived_from<Target, platform::RefBase>) {
    creation::RefuseDestroyed(target, typeid(typename Target::Referent));
  } else if constexpr (TweenAction::MayPointIntoEngineObject<Target>) {
    creation::RefuseDestroyed(TweenAction::EngineObjectBehind(target),
                              typeid(std::remove_cvref_t<decltype(*target)>));
  }
  const auto bind = [&](Action& action) {
    action.BindArgument(std::move(target));
    creation::Bind(action, std::move(setter), to, &from);
  };
  return creation::Start(creation::NewConfigured<Action>(bind), duration);
}

/// An action without a target. It never returns the dummy: a scaled duration of 0 raises
/// NullReferenceError, and a negative one completes at the first step.
template <class Action>
STweenState& PlayBase(float duration) {
  return creation::StartTimer(
      creation::NewConfigured<Action>([](Action& action) { action.Init(); }), duration);
}

}  // namespace ZAvedureve::STween
