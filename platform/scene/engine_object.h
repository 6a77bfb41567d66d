#pragma once

#include <string>

#include "platform/reflect/type.h"
#include "platform/scene/ref.h"

namespace platform {

/// Whatever a Ref can refer to: a scene object, a component or an asset.
class EngineObject {
 public:
  static void Describe(TypeBuilder<EngineObject>& type);

  virtual ~EngineObject();
  EngineObject& operator=(const EngineObject&) = delete;

  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;

  /// False from its destruction on, while its memory may still be there.
  bool IsLive() const { return anchor_->live; }
  const Type& GetType() const { return Instance::Of(*this).GetType(); }

  /// "Name (Type)".
  virtual std::string ToString() const;

 protected:
  EngineObject() = default;
  /// A copy is an object of its own.
  EngineObject(const EngineObject&) {}

 private:
  friend detail::Anchor* detail::AnchorOf(const EngineObject& object);

  detail::Anchor* const anchor_ = new detail::Anchor{this};
};

/// Destroys an object at the end of the frame, or of the first frame in which `delay` seconds of
/// scaled time have passed. A scene object takes its components and descendants with it. Nothing
/// happens unless the object is live; a transform raises InvalidOperationError.
void Destroy(const Ref<EngineObject>& object, float delay = 0);

/// As Destroy, but the callbacks have run and all refs are dead when it returns.
void DestroyImmediate(const Ref<EngineObject>& object);

}  // namespace platform
