#pragma once

#include "framework/tween/base_tween_action.h"
#include "framework/tween/tween_property.h"
#include "platform/scene/transform.h"

// The ways in which an action drives a TweenProperty.

namespace ZAvedureve::TweenAction {

/// A property set by a transform's own member function. Those call no other code, where a setter
/// function of the caller's may run anything.
template <class Property>
concept SetByTransformItself =
    std::same_as<typename Property::Owner, platform::Transform> && Property::kSetByOwner;

/// Whether `Self`'s Update runs alone.
template <class Property, class Self>
using StepsAloneOn = std::conditional_t<SetByTransformItself<Property>, Self, void>;

/// Drives the whole value.
template <class Property>
class PropertyAction : public ComponentAction<platform::Ref<typename Property::Owner>,
                                              typename Property::Value, typename Property::Value> {
 public:
  using Owner = typename Property::Owner;
  using StepsAloneBy = StepsAloneOn<Property, PropertyAction>;

  void Init() override {
    this->_current = Property::Get(*this->_target);
    SetFrom(this->_current);
  }

  void SetFrom(const typename Property::Value& value) override {
    VariableAction<typename Property::Value>::SetFrom(value);
    // A lone float is treated like one that is a field of a larger value.
    if constexpr (std::same_as<typename Property::Value, float>) this->_current = value;
  }

  void Update(float ratio) override {
    Advance(ratio);
    Property::Set(this->LiveTarget(), this->_current);
  }

  /// Steps that do what Update does, from the copy.
  static StepCopy CopyWrites(BaseTweenAction& base, SEasingType ease) requires
      std::same_as<typename Property::Value, platform::Vector3> {
    auto& action = static_cast<PropertyAction&>(base);
    Owner* const target = action._target.Value().Get();
    if (!target) return {};
    return {kStepsByEasing<Writes>[SEasing::IndexOf(ease)], &action, target, action.from,
            action.diff};
  }

 protected:
  void Advance(float ratio) { this->Quietly(this->_current) = this->ValueAt(ratio); }

 private:
  struct Writes {
    template <SEasingType Kind>
    static void At(const StepCopy& copy, float progress) {
      platform::Vector3& current =
          PropertyAction::Quietly(static_cast<PropertyAction*>(copy.action)->_current);
      current = Extrapolate(copy.from, copy.difference, SEasing::Ease<Kind>(progress));
      Property::Set(*static_cast<Owner*>(copy.target), current);
    }
  };
};

/// Drives one float of a vector or colour, and writes the others back as it first read them.
template <class Property, float Property::Value::*Field>
class FieldAction : public ComponentActionDiffFloat<platform::Ref<typename Property::Owner>,
                                                    typename Property::Value> {
 public:
  using Owner = typename Property::Owner;
  using StepsAloneBy = StepsAloneOn<Property, FieldAction>;

  void Init() override {
    ReadCurrent();
    SetFrom(this->_current.Value().*Field);
  }

  void SetFrom(const float& value) override {
    VariableAction<float>::SetFrom(value);
    typename Property::Value current = this->_current;
    current.*Field = value;
    this->_current = current;
  }

  void Update(float ratio) override {
    Advance(ratio);
    Property::Set(this->LiveTarget(), this->_current);
  }

 protected:
  void Advance(float ratio) { this->Quietly(this->_current).*Field = this->ValueAt(ratio); }
  void ReadCurrent() { this->Quietly(this->_current) = Property::Get(*this->_target); }
};

/// The same, unless it is told to read the others anew at each step.
template <class Property, float Property::Value::*Field>
class RereadingFieldAction : public FieldAction<Property, Field>, public IUpdateVariableAlways {
 public:
  using StepsAloneBy = StepsAloneOn<Property, RereadingFieldAction>;

  bool IsUpdateAlways() const override { return updateAlways_; }
  void SetIsUpdateAlways(bool enable) override { updateAlways_ = enable; }

  void Init() override {
    updateAlways_ = false;
    FieldAction<Property, Field>::Init();
  }

  void Update(float ratio) override {
    if (updateAlways_) this->ReadCurrent();
    FieldAction<Property, Field>::Update(ratio);
  }

 private:
  bool updateAlways_ = false;
};

}  // namespace ZAvedureve::TweenAction
