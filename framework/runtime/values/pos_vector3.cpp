#include "framework/runtime/values/pos_vector3.h"

namespace ZAvedureve {

using platform::Ref;
using platform::Transform;
using platform::TypeBuilder;
using platform::Vector3;

void PosVector3::Describe(TypeBuilder<PosVector3>& type) {
  type.Field("position", &PosVector3::position)
      .Field("target", &PosVector3::target)
      .Field("useLocal", &PosVector3::useLocal);
}

Vector3 PosVector3::Position() const {
  if (!target) return position;
  return useLocal ? target->LocalPosition() : target->Position();
}

void PosVector3::Set(Vector3 fixed) {
  position = fixed;
  target = nullptr;
}

void PosVector3::Set(Ref<Transform> followed, bool local) {
  target = std::move(followed);
  useLocal = local;
}

}  // namespace ZAvedureve
