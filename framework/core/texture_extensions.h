#pragma once

#include <string>

#include "platform/graphics/texture.h"

namespace ZAvedureve {

using platform::Color;
using platform::Ref;
using platform::RenderTarget;
using platform::Texture2D;

/// Neither applies the texture.
namespace Texture2DExtension {

void FillColor(const Ref<Texture2D>& texture, Color color);

/// From the first point up to, but not including, the second.
void DrawLine(const Ref<Texture2D>& texture, int x0, int y0, int x1, int y1, Color color);

}  // namespace Texture2DExtension

/// Both leave no render target active. Frame thread only.
namespace RenderTextureExtensions {

/// Reads a target back, inside a border of `padding` pixels that is not written. `texture` is used
/// again when its size and format fit.
Ref<Texture2D> ToTexture(const Ref<RenderTarget>& target, Ref<Texture2D> texture = nullptr,
                         int padding = 0);

/// The bytes of a PNG file.
std::string EncodePNG(const Ref<RenderTarget>& target);

}  // namespace RenderTextureExtensions
}  // namespace ZAvedureve
