#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Makes its scene object the only one under a key, at the root of the persistent scene with its
/// local pose. The derived classes decide who keeps a key, and each has keys of its own.
class KeyedSingletone : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<KeyedSingletone>& type);

  /// Switches the objects that registering switches on.
  void SetActiveChildren(bool active);

  /// Takes back a change of the key after registering.
  void OnValidate() override;

  std::string key;

 protected:
  using Holders = std::map<std::string, platform::Ref<platform::SceneObject>>;

  virtual Holders& GetHolders() const = 0;
  /// Called when `holder` has the key already; true to take its place.
  virtual bool Challenge(const platform::Ref<platform::SceneObject>& holder) = 0;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Ref<platform::SceneObject>> activeObjects_;
  std::string initKey_;
};

/// The first one keeps a key; a later one is destroyed at once, with its scene object.
class SingletoneSceneObject : public KeyedSingletone {
 public:
  /// Null when nothing holds the key.
  static platform::Ref<platform::SceneObject> HolderOf(const std::string& key);

 private:
  Holders& GetHolders() const override;
  bool Challenge(const platform::Ref<platform::SceneObject>& holder) override;
};

/// The newest takes a key over; the old holder is destroyed at once.
class ReplacedSingletoneSceneObject : public KeyedSingletone {
 private:
  Holders& GetHolders() const override;
  bool Challenge(const platform::Ref<platform::SceneObject>& holder) override;
};

/// When created, has the SingletoneSceneObject under its key destroyed at the end of the frame.
class SingletoneSceneObjectDestroy : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<SingletoneSceneObjectDestroy>& type);

  std::string key;

 protected:
  void OnCreate() override;
};

}  // namespace ZAvedureve
