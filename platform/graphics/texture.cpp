/*
 * Keeps a texture's pixels in memory with rows from the bottom up, and turns them over when a
 * Picture, whose rows run from the top, comes in or goes out. A file is read, decoded and loaded
 * as such a picture; a render target's pixels come from the render device instead. Edits leave the
 * revision alone until Apply moves it on.
 */
#include "platform/graphics/texture.h"

#include <cstring>

#include "platform/base/file.h"
#include "platform/base/format.h"
#include "platform/graphics/render_device.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct ActiveTarget {
  Ref<RenderTarget> target;
};

/// Pictures start at the top, textures at the bottom.
void CopyUpsideDown(const void* from, void* to, int width, int height) {
  const std::size_t rowSize = sizeof(Color32) * width;
  for (int row = 0; row < height; ++row) {
    std::memcpy(static_cast<char*>(to) + rowSize * row,
                static_cast<const char*>(from) + rowSize * (height - 1 - row), rowSize);
  }
}

Ref<Asset> LoadTexture(const std::filesystem::path& file) {
  return MakeAsset<Texture2D>(DecodePicture(ReadFile(file)));
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Base<Asset>().Mark(AssetLoader{LoadTexture});
}

void Texture::SetSize(int width, int height) {
  constexpr int kLongestSide = 16384;
  if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide) {
    throw ArgumentError(Format("No texture can be {0} x {1} pixels", width, height));
  }
  size_ = {width, height};
}

// The base checks the size first, so a negative side throws before it can turn into a huge pixel
// count.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(width, height), format_(format), pixels_(static_cast<std::size_t>(width) * height) {}

Texture2D::Texture2D(const Picture& picture) : Texture2D(1, 1) { Load(picture); }

void Texture2D::Load(const Picture& picture) {
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  // Tested before anything changes, so a refused picture leaves the old size and pixels. A 2 x 3
  // picture needs 6 * 4 = 24 bytes.
  if (picture.rgba.size() != count * sizeof(Color32)) {
    throw ArgumentError("The picture's size does not match its pixels");
  }
  SetSize(picture.width, picture.height);
  pixels_.resize(count);
  CopyUpsideDown(picture.rgba.data(), pixels_.data(), Width(), Height());
}

Color Texture2D::GetPixel(int x, int y) const {
  // In a 4 x 2 texture (9, -1) becomes (3, 0), which is index 3.
  return ToColor(pixels_[Clamp(y, 0, Height() - 1) * Width() + Clamp(x, 0, Width() - 1)]);
}

void Texture2D::SetPixel(int x, int y, Color color) { Put(x, y, ToColor32(color)); }

void Texture2D::SetPixels(std::vector<Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    throw ArgumentError(
        platform::Format("The texture has {0} pixels, not {1}", pixels_.size(), pixels.size()));
  }
  pixels_ = std::move(pixels);
}

void Texture2D::ReadActiveTarget(int x, int y) {
  const Ref<RenderTarget> target = RenderTarget::Active();
  if (!target) throw InvalidOperationError("No render target is active");
  const std::vector<Color32> source = Service<RenderDevice>::Get().ReadPixels(*target);
  // Source rows are as wide as the target: with a width of 4, pixel 6 lands at (x + 2, y + 1). Put
  // drops what falls outside this texture.
  for (std::int64_t at = 0; at < std::ssize(source); ++at) {
    Put(x + at % target->Width(), y + at / target->Width(), source[at]);
  }
}

Picture Texture2D::ToPicture() const {
  Picture picture{Width(), Height(), std::vector<std::uint8_t>(Pixels().size_bytes())};
  CopyUpsideDown(pixels_.data(), picture.rgba.data(), Width(), Height());
  return picture;
}

Ref<Asset> Texture2D::Duplicate() const { return MakeAsset<Texture2D>(*this); }

void Texture2D::Put(std::int64_t x, std::int64_t y, Color32 color) {
  // Without the test on x, a pixel past the right edge would land in the next row.
  if (x >= 0 && y >= 0 && x < Width() && y < Height()) pixels_[y * Width() + x] = color;
}

Ref<RenderTarget> RenderTarget::Active() { return Engine::State<ActiveTarget>().target; }

void RenderTarget::SetActive(Ref<RenderTarget> target) {
  Engine::State<ActiveTarget>().target = std::move(target);
}

}  // namespace platform
