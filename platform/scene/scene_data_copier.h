#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/engine_object.h"

namespace platform {

/// Copies the saved members of a set of objects to their copies. A reference to an object of the
/// set becomes a reference to its copy; every other is kept.
class SceneDataCopier {
 public:
  void Pair(const EngineObject& original, EngineObject& copy);
  /// In the order of pairing.
  void CopyAll() const;

  /// Null for an object outside the set.
  EngineObject* CopyOf(const EngineObject* original) const;

 private:
  void CopyMembers(const Type& type, Instance from, Instance to) const;
  void CopyValue(Instance from, Instance to) const;

  std::vector<const EngineObject*> originals_;
  std::unordered_map<const EngineObject*, EngineObject*> copies_;
};

}  // namespace platform
