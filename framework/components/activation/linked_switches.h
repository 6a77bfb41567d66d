#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/base/enum_names.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

/// Switches some objects on and others off when it is enabled, and the reverse when it is disabled.
class ActiveDelegation : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ActiveDelegation>& type);

  bool useEnable = true, useDisable = true;
  std::vector<platform::Ref<platform::SceneObject>> activeTarget, deactiveTarget;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchTargets(bool active);
};

enum class CompareType { And, Or };

constexpr auto NamesOf(CompareType) { return platform::ConsecutiveNames("And", "Or"); }

/// In every frame, switches the delegatees by whether all, or any, of the delegators are on. It
/// disables itself when either list is empty.
class ActiveDelegator : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ActiveDelegator>& type);

  void OnValidate() override;

  /// Whatever EngineObjectExtension can switch.
  std::vector<platform::Ref<platform::EngineObject>> delegator, delegatee;
  CompareType compare = CompareType::And;

 protected:
  void OnEnable() override { OnValidate(); }

 private:
  void OnFrame() override;
};

}  // namespace ZAvedureve

namespace Corvelle {

/// Enables and disables other behaviours along with itself.
class EnableWith : public ZAvedureve::SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<EnableWith>& type);

  std::vector<platform::Ref<platform::Behaviour>> components;

 protected:
  void OnEnable() override { SwitchComponents(true); }
  void OnDisable() override { SwitchComponents(false); }

 private:
  void SwitchComponents(bool enabled);
};

}  // namespace Corvelle
