#pragma once

#include <string>

#include "platform/graphics/texture.h"

namespace ZAvedureve {

/// Neither applies the texture.
namespace Texture2DExtension {

void FillColor(const platform::Ref<platform::Texture2D>& texture, platform::Color color);

/// From the first point up to, but not including, the second.
void DrawLine(const platform::Ref<platform::Texture2D>& texture, int x0, int y0, int x1, int y1,
              platform::Color color);

}  // namespace Texture2DExtension

/// Both leave no render target active. Frame thread only.
namespace RenderTextureExtensions {

/// Reads a target back, inside a border of `padding` pixels that is not written. `texture` is used
/// again when its size and format fit.
platform::Ref<platform::Texture2D> ToTexture(const platform::Ref<platform::RenderTarget>& target,
                                             platform::Ref<platform::Texture2D> texture = nullptr,
                                             int padding = 0);

/// The bytes of a PNG file.
std::string EncodePNG(const platform::Ref<platform::RenderTarget>& target);

}  // namespace RenderTextureExtensions
}  // namespace ZAvedureve
