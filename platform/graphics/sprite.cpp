/*
 * Makes sprites from textures, either given or loaded from a file, and describes their fields.
 */
#include "platform/graphics/sprite.h"

namespace platform {
namespace {

Ref<Asset> LoadSprite(const std::filesystem::path& file) {
  // Uses the loader registered for Texture, so a sprite can be made from the same files.
  return Sprite::Create(TypeOf<Texture>().FindMark<AssetLoader>()->load(file).As<Texture>());
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Base<Asset>()
      .Mark(AssetLoader{LoadSprite})
      .Field("texture", &Sprite::texture)
      .Field("rect", &Sprite::rect)
      .Field("pivot", &Sprite::pivot)
      .Field("border", &Sprite::border);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture) {
  Ref<Sprite> sprite = MakeAsset<Sprite>();
  // The size must be read before the texture is moved away.
  sprite->rect = {0, 0, static_cast<float>(texture->Width()),
                  static_cast<float>(texture->Height())};
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace platform
