#pragma once

#include "platform/scene/scene_member.h"

namespace platform {

/// A part of a scene object, which owns it. It joins its object only after its constructor.
class Component : public SceneMember {
 public:
  static void Describe(TypeBuilder<Component>& type);

  /// The scene object's.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  /// Editing hooks, which the engine never calls: bring the settings into a valid state, and fill
  /// them as for a component that has just been placed.
  virtual void OnValidate() {}
  virtual void OnReset() {}

 protected:
  Component() = default;
};

}  // namespace platform
