#include "framework/core/texture_extensions.h"

#include <cstdlib>

#include "platform/base/numeric.h"
#include "platform/base/scope_exit.h"

namespace ZAvedureve {

using platform::Color;
using platform::MakeAsset;
using platform::Ref;
using platform::RenderTarget;
using platform::RenderTargetFormat;
using platform::ScopeExit;
using platform::Texture2D;
using platform::TextureFormat;
using platform::Truncate;

namespace {

TextureFormat FormatFor(RenderTargetFormat format) {
  using enum RenderTargetFormat;
  switch (format) {
    case Depth:
    case Shadowmap: return TextureFormat::Alpha8;
    case ARGBHalf:
    case ARGB4444: return TextureFormat::ARGB4444;
    case RGB565: return TextureFormat::RGB565;
    case ARGBFloat: return TextureFormat::RGBAFloat;
    case RGFloat: return TextureFormat::RGFloat;
    case RGHalf: return TextureFormat::RGHalf;
    case RFloat: return TextureFormat::RFloat;
    case RHalf: return TextureFormat::RHalf;
    case BGRA32: return TextureFormat::BGRA32;
    default: return TextureFormat::ARGB32;
  }
}

/// One coordinate on its way along a line.
struct Coordinate {
  Coordinate(int from, int to)
      : at(from), step(to < from ? -1 : 1), length(std::abs(std::int64_t{to} - from)) {}

  int at, step;
  std::int64_t length;
};

}  // namespace

void Texture2DExtension::FillColor(const Ref<Texture2D>& texture, Color color) {
  texture->SetPixels(std::vector(texture->Pixels().size(), ToColor32(color)));
}

void Texture2DExtension::DrawLine(const Ref<Texture2D>& texture, int x0, int y0, int x1, int y1,
                                  Color color) {
  Coordinate x(x0, x1), y(y0, y1);
  Coordinate& major = x.length > y.length ? x : y;
  Coordinate& minor = x.length > y.length ? y : x;

  texture->SetPixel(x.at, y.at, color);
  std::int64_t error = 2 * minor.length - major.length;
  for (std::int64_t left = major.length; left > 1; --left) {
    major.at += major.step;
    if (error >= 0) {
      minor.at += minor.step;
      error -= 2 * major.length;
    }
    error += 2 * minor.length;
    texture->SetPixel(x.at, y.at, color);
  }
}

Ref<Texture2D> RenderTextureExtensions::ToTexture(const Ref<RenderTarget>& target,
                                                  Ref<Texture2D> texture, int padding) {
  const TextureFormat format = FormatFor(target->Format());
  const auto padded = [padding](int side) { return Truncate(side + 2.0 * padding); };
  const int width = padded(target->Width()), height = padded(target->Height());
  if (!texture || texture->Width() != width || texture->Height() != height ||
      texture->Format() != format) {
    texture = MakeAsset<Texture2D>(width, height, format);
  }
  RenderTarget::SetActive(target);
  const ScopeExit release([] { RenderTarget::SetActive(nullptr); });
  texture->ReadActiveTarget(padding, padding);
  texture->Apply();
  return texture;
}

std::string RenderTextureExtensions::EncodePNG(const Ref<RenderTarget>& target) {
  return EncodePng(ToTexture(target)->ToPicture());
}

}  // namespace ZAvedureve
