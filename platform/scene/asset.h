#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/engine_object.h"

namespace platform {

/// An engine object outside the scenes, made by MakeAsset. It goes when it is destroyed or when its
/// last ref goes, and needs no engine.
class Asset : public EngineObject {
 public:
  static void Describe(TypeBuilder<Asset>& type);

  /// Hands an asset over to its refs.
  static Ref<Asset> Adopt(std::unique_ptr<Asset> asset);

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }

  /// An independent copy; unless a class knows better, a new one with the same scene data.
  virtual Ref<Asset> Duplicate() const;

 private:
  std::string name_;
};

template <std::derived_from<Asset> T, class... Arguments>
Ref<T> MakeAsset(Arguments&&... arguments) {
  TypeOf<T>();
  return Asset::Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)).template As<T>();
}

/// Marks an asset type, and those derived from it, as one that scene files can name by a file.
struct AssetLoader {
  Ref<Asset> (*load)(const std::filesystem::path& file);
};

}  // namespace platform
