/*
 * Copies the saved members of engine objects by walking their type descriptions, and turns
 * references inside the copied set towards the copies. Every Pair must come before CopyAll, or a
 * reference to an object not yet paired would not be redirected. CopyMembers and CopyValue call
 * each other to reach nested records.
 */
#include "platform/scene/scene_data_copier.h"

namespace platform {
namespace {

/// A record is assigned whole, which also takes along what is only run-time state.
void ResetTransientFields(Instance record) {
  for (const Type* type = &record.GetType(); type; type = type->Base()) {
    for (const DataMember& member : type->DataMembers()) {
      if (!member.FindMark<Transient>()) continue;
      // Made from the record's full type and not from `type`, so defaults set by a derived type
      // count.
      const Value fresh(record.GetType());
      member.Locate(record).Assign(member.Locate(fresh.Get()));
    }
  }
}

}  // namespace

void SceneDataCopier::Pair(const EngineObject& original, EngineObject& copy) {
  originals_.push_back(&original);
  copies_.emplace(&original, &copy);
}

void SceneDataCopier::CopyAll() const {
  for (const EngineObject* original : originals_) {
    const Instance from = Instance::Of(*original);
    CopyMembers(from.GetType(), from, Instance::Of(*CopyOf(original)));
  }
}

// Null for whatever was not paired, in which case the caller leaves the reference alone.
EngineObject* SceneDataCopier::CopyOf(const EngineObject* original) const {
  const auto found = copies_.find(original);
  return found == copies_.end() ? nullptr : found->second;
}

void SceneDataCopier::CopyMembers(const Type& type, Instance from, Instance to) const {
  if (type.Base()) CopyMembers(*type.Base(), from, to);
  for (const DataMember& member : type.DataMembers()) {
    if (!member.IsSaved()) continue;
    if (member.IsField()) {
      CopyValue(member.Locate(from), member.Locate(to));
    } else {
      member.Edit(to, [&](Instance value) { CopyValue(member.Get(from).Get(), value); });
    }
  }
}

void SceneDataCopier::CopyValue(Instance from, Instance to) const {
  // The whole value goes over first, and the cases below mend it: of two listed references, one to
  // a paired object is redirected and one to an outsider stays shared.
  if (to.GetType().CanCopy()) to.Assign(from);
  switch (to.GetType().Kind()) {
    case TypeKind::Scalar:
    case TypeKind::Enum: break;
    case TypeKind::Reference:
      if (EngineObject* copy = CopyOf(from.Content().TryAs<EngineObject>())) {
        to.Bind(Instance::Of(*copy));
      }
      break;
    case TypeKind::List:
      // Counts by `from`, so `to` needs as many elements; for a copyable list the assignment above
      // provides them.
      for (std::size_t at = 0; at < from.Count(); ++at) CopyValue(from.Element(at), to.Element(at));
      break;
    case TypeKind::Nullable:
      if (from.Content()) CopyValue(from.Content(), to.Emplace());
      break;
    case TypeKind::Record:
      if (const Value* boxed = from.TryAs<Value>(); boxed && *boxed) {
        CopyValue(boxed->Get(), to.As<Value>().Get());
      }
      // Only the whole assignment brings transient state along, so other types have none to reset.
      if (to.GetType().CanCopy()) ResetTransientFields(to);
      CopyMembers(to.GetType(), from, to);
      break;
  }
}

}  // namespace platform
