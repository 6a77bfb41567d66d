/*
 * Hands assets over to refs, and duplicates one by pairing it with a new object of its type and
 * copying scene data.
 */
#include "platform/scene/asset.h"

#include "platform/scene/scene_data_copier.h"

namespace platform {

void Asset::Describe(TypeBuilder<Asset>& type) { type.Base<EngineObject>(); }

Ref<Asset> Asset::Adopt(std::unique_ptr<Asset> asset) {
  Ref<Asset> ref = asset.release();
  detail::Anchor& anchor = *detail::AnchorOf(*ref);
  anchor.ownedByRefs = true;
  anchor.Release();
  return ref;
}

Ref<Asset> Asset::Duplicate() const {
  // Adopted at once, so refs own the copy while it is filled.
  Ref<Asset> copy = Adopt(Value(GetType()).ReleaseAs<Asset>());
  copy->SetName(name_);
  SceneDataCopier copier;
  copier.Pair(*this, *copy);
  copier.CopyAll();
  return copy;
}

}  // namespace platform
