/*
 * Marks the anchor dead before releasing it, so a holder that outlasts the object can still tell
 * that it has gone.
 */
#include "platform/scene/engine_object.h"

namespace platform {

void EngineObject::Describe(TypeBuilder<EngineObject>& type) {
  type.Property("name", &EngineObject::Name, &EngineObject::SetName);
}

EngineObject::~EngineObject() {
  anchor_->Die();
  anchor_->Release();
}

std::string EngineObject::ToString() const { return Name() + " (" + GetType().Name() + ")"; }

detail::Anchor* detail::AnchorOf(const EngineObject& object) { return object.anchor_; }

}  // namespace platform
