#pragma once

#include <any>
#include <array>
#include <concepts>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/tween/interpolation.h"
#include "framework/tween/s_easing.h"
#include "framework/tween/step_field.h"
#include "platform/base/format.h"
#include "platform/scene/engine_object.h"

namespace ZAvedureve {

class STweenState;

namespace TweenAction {

class BaseTweenAction;

/// What a pass keeps of a running action, to step it in the middle of a leg: `function` eases the
/// progress with the curve of one kind, inlined, and then either calls the action's Update or,
/// where `target` is set, writes `from` + `difference` × the eased value to it itself, without
/// reading the action first.
struct StepCopy {
  using Function = void (*)(const StepCopy& copy, float progress);
  /// Null when there is none.
  Function function = nullptr;
  BaseTweenAction* action = nullptr;
  void* target = nullptr;
  platform::Vector3 from, difference;
};

/// Names a class of actions, and makes one in the place that its pool chose.
struct ActionClass {
  const std::type_info& type;
  std::size_t size, alignment;
  BaseTweenAction* (*construct)(void* place);
  /// Whether each Update only writes the target and runs no user code, so a pass needs no guard.
  bool stepsAlone;
  /// For an action of the class and an easing kind; none while a target that it writes is not live.
  StepCopy (*copy)(BaseTweenAction& action, SEasingType ease);
};

/// The part of a tween that knows its target and its values. Actions are pooled by class, and are
/// configured by calls after they have been taken. Frame thread only.
class BaseTweenAction : public StepFieldOwner {
 public:
  virtual ~BaseTweenAction() = default;

  /// Tells the tween that drives it, if any.
  void StepFieldWritten() override;

  virtual std::string ToString() const;
  /// Null when the target is no engine object.
  virtual platform::Ref<platform::EngineObject> Target() const { return nullptr; }

  /// Reads the start value from the target.
  virtual void Init() {}
  /// Writes the value for an eased ratio, which may lie outside 0..1.
  virtual void Update(float /*ratio*/) {}
  /// Lets go of the target, and of whatever else an idle action would keep alive.
  virtual void Reset() {}
  virtual void SetArgument(const std::any& /*argument*/) {}

  STweenState* _state = nullptr;
  /// Null unless a pool made it.
  const ActionClass* _type = nullptr;

 protected:
  BaseTweenAction() = default;
};

/// A class of actions says that its Update runs alone by naming, as `StepsAloneBy`, the class whose
/// Update does. It counts only while that Update is the one that its actions run.
template <class Action>
constexpr bool StepsAlone() {
  if constexpr (requires { typename Action::StepsAloneBy; }) {
    using By = typename Action::StepsAloneBy;
    if constexpr (!std::is_void_v<By>) {
      return std::same_as<decltype(&Action::Update), void (By::*)(float)>;
    }
  }
  return false;
}

/// One function of `Steps::At<kind>` for each easing kind, in the order of SEasingType.
template <class Steps>
inline constexpr auto kStepsByEasing = []<std::size_t... Kinds>(std::index_sequence<Kinds...>) {
  return std::array<StepCopy::Function, sizeof...(Kinds)>{
      &Steps::template At<static_cast<SEasingType>(Kinds)>...};
}
(std::make_index_sequence<curves::kAll.size()>());

struct UpdateSteps {
  template <SEasingType Kind>
  static void At(const StepCopy& copy, float progress) {
    copy.action->Update(SEasing::Ease<Kind>(progress));
  }
};

/// A copy that calls the action's Update.
inline StepCopy UpdateCopy(BaseTweenAction& action, SEasingType ease) {
  return {kStepsByEasing<UpdateSteps>[SEasing::IndexOf(ease)], &action};
}

/// The class whose Update a class of actions runs alone may write its target itself.
template <class Action>
StepCopy CopyFor(BaseTweenAction& action, SEasingType ease) {
  if constexpr (StepsAlone<Action>() &&
                requires { Action::StepsAloneBy::CopyWrites(action, ease); }) {
    return Action::StepsAloneBy::CopyWrites(action, ease);
  } else {
    return UpdateCopy(action, ease);
  }
}

template <class Action>
inline constexpr ActionClass kActionClass{
    typeid(Action),       sizeof(Action),
    alignof(Action),      [](void* place) -> BaseTweenAction* { return new (place) Action(); },
    StepsAlone<Action>(), &CopyFor<Action>};

/// What stands for the difference of a value that has none.
struct NoDifference {
  explicit NoDifference(StepFieldOwner::Place /*place*/) {}
};

template <class T>
class VariableAction : public BaseTweenAction {
 public:
  using Variable = T;

  std::string ToString() const override {
    return platform::Format("{0}(from:{1}/to:{2})", BaseTweenAction::ToString(), from, to);
  }

  virtual void SetFrom(const Variable& value) {
    from = value;
    CalcDifference();
  }
  virtual void SetTo(const Variable& value) {
    to = value;
    CalcDifference();
  }
  virtual void CalcDifference() {
    if constexpr (Extrapolated<Variable>) diff = Difference<Variable>(to.Value()) - from.Value();
  }

  StepField<Variable> from{FieldPlace()}, to{FieldPlace()};
  [[no_unique_address]] std::conditional_t<Extrapolated<Variable>, StepField<Difference<Variable>>,
                                           NoDifference>
      diff{FieldPlace()};

 protected:
  VariableAction() = default;

  Variable ValueAt(float ratio) const {
    if constexpr (Extrapolated<Variable>) {
      return Extrapolate(from.Value(), diff.Value(), ratio);
    } else {
      return Interpolate(from.Value(), to.Value(), ratio);
    }
  }
};

/// An action with a target, which is a Ref or a setter function. With a `Current` it also keeps
/// the last value that it read or wrote.
template <class Subject, class Variable, class Current = void>
class ComponentAction : public ComponentAction<Subject, Variable> {
 public:
  std::string ToString() const override {
    return platform::Format("{0}(Cur:{1})", VariableAction<Variable>::ToString(), _current);
  }

  StepField<Current> _current{this->FieldPlace()};

 protected:
  ComponentAction() = default;
};

template <class Subject, class Variable>
class ComponentAction<Subject, Variable, void> : public VariableAction<Variable> {
  static constexpr bool kHoldsRef = std::derived_from<Subject, platform::RefBase>;

 public:
  platform::Ref<platform::EngineObject> Target() const override {
    if constexpr (kHoldsRef) {
      return _target.Value();
    } else {
      return nullptr;
    }
  }
  void Reset() override { SetComponent(nullptr); }

  void SetComponent(Subject target) { _target = std::move(target); }

  StepField<Subject> _target{this->FieldPlace()};

 protected:
  ComponentAction() = default;

  /// The target of a step, which raises as `->` does when it is not live. It reads the target's
  /// anchor only after some object has died, so that a step touches one cache line less.
  auto& LiveTarget() requires kHoldsRef { return _target.Value().Reach(targetMemo_); }

 private:
  struct NoMemo {};
  [[no_unique_address]] std::conditional_t<kHoldsRef, platform::LiveMemo, NoMemo> targetMemo_;
};

template <class Subject, class Current>
using ComponentActionDiffFloat = ComponentAction<Subject, float, Current>;

/// An action on a part of a value that can read the other parts anew at each step, so that it does
/// not undo what else changes them.
class IUpdateVariableAlways {
 public:
  virtual bool IsUpdateAlways() const = 0;
  virtual void SetIsUpdateAlways(bool enable) = 0;

 protected:
  ~IUpdateVariableAlways() = default;
};

}  // namespace TweenAction

using TweenAction::BaseTweenAction;

}  // namespace ZAvedureve
