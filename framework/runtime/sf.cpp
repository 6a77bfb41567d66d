#include "framework/runtime/sf.h"

#include "framework/core/persistent_object.h"
#include "platform/scene/engine.h"

namespace ZAvedureve {

using platform::Engine;
using platform::Ref;
using platform::Transform;

namespace {

struct HiddenRoot {
  Ref<Transform> transform;
};

}  // namespace

Ref<Transform> SF::Hidden() {
  Ref<Transform>& hidden = Engine::State<HiddenRoot>().transform;
  if (!hidden) hidden = CreatePersistentObject("Hidden")->GetTransform();
  return hidden;
}

}  // namespace ZAvedureve
