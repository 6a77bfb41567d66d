#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/picture/picture.h"
#include "platform/scene/asset.h"

namespace platform {

/// What a texture is meant to hold. Pixels are kept as 8-bit RGBA whatever it says.
enum class TextureFormat {
  Alpha8 = 1,
  ARGB4444 = 2,
  RGB24 = 3,
  ARGB32 = 5,
  RGB565 = 7,
  BGRA32 = 14,
  RHalf = 15,
  RGHalf = 16,
  RFloat = 18,
  RGFloat = 19,
  RGBAFloat = 20,
};

/// As TextureFormat, for a render target.
enum class RenderTargetFormat {
  ARGB32,
  Depth,
  ARGBHalf,
  Shadowmap,
  RGB565,
  ARGB4444,
  ARGB1555,
  Default,
  ARGB2101010,
  DefaultHDR,
  ARGB64,
  ARGBFloat,
  RGFloat,
  RGHalf,
  RFloat,
  RHalf,
  R8,
  ARGBInt,
  RGInt,
  RInt,
  BGRA32,
};

/// A picture that can be drawn. Pixel (0, 0) is the lower left one.
class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  Vector2Int Size() const { return size_; }

  /// Grows whenever its picture changes.
  std::uint64_t Revision() const { return revision_; }

  /// For a render device: tells textures apart, and expires with this one's memory.
  std::weak_ptr<const void> Identity() const { return identity_; }

 protected:
  /// Both raise ArgumentError unless each side is from 1 to 16,384.
  Texture(int width, int height) { SetSize(width, height); }
  void SetSize(int width, int height);
  Texture(const Texture& other) : Asset(other), size_(other.size_) {}

  void AdvanceRevision() { ++revision_; }

 private:
  Vector2Int size_;
  std::uint64_t revision_ = 0;
  std::shared_ptr<const void> identity_ = std::make_shared<char>();
};

/// A texture with its pixels in memory. Changes to them are drawn once they are applied.
class Texture2D : public Texture {
 public:
  /// All clear.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::ARGB32);
  /// Any thread.
  explicit Texture2D(const Picture& picture);

  TextureFormat Format() const { return format_; }

  /// Reading outside the texture gives the nearest pixel; writing there does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  /// Row by row from the bottom. Setting another number of them raises ArgumentError.
  std::span<const Color32> Pixels() const { return pixels_; }
  void SetPixels(std::vector<Color32> pixels);

  /// Copies the whole active render target in, with its lower left corner at (x, y). Raises
  /// InvalidOperationError when none is active.
  void ReadActiveTarget(int x, int y);

  void Apply() { AdvanceRevision(); }

  Picture ToPicture() const;
  Ref<Asset> Duplicate() const override;

 protected:
  /// Takes on the picture's size and pixels.
  void Load(const Picture& picture);

 private:
  void Put(std::int64_t x, std::int64_t y, Color32 color);

  TextureFormat format_;
  std::vector<Color32> pixels_;
};

/// A texture that is drawn into; its pixels are with the render device. It starts clear, and a
/// temporary one is released like any asset: by destroying it or dropping its refs.
class RenderTarget final : public Texture {
 public:
  RenderTarget(int width, int height, RenderTargetFormat format = RenderTargetFormat::Default)
      : Texture(width, height), format_(format) {}

  RenderTargetFormat Format() const { return format_; }

  /// For whatever has drawn into it.
  void MarkChanged() { AdvanceRevision(); }

  /// The one that read-back reads, or null. Frame thread only.
  static Ref<RenderTarget> Active();
  static void SetActive(Ref<RenderTarget> target);

 private:
  RenderTargetFormat format_;
};

}  // namespace platform
