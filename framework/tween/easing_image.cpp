/*
 * Draws easing curves into small textures, and keeps one for each easing kind in the engine's
 * state.
 */
#include "framework/tween/easing_image.h"

#include <map>

#include "framework/core/texture_extensions.h"
#include "platform/base/numeric.h"
#include "platform/scene/engine.h"

namespace ZAvedureve::EasingImage {

using platform::Clamp;
using platform::Engine;
using platform::MakeAsset;
using platform::NullReferenceError;
using platform::Ref;
using platform::Texture2D;
using platform::TextureFormat;
using platform::Truncate;

namespace {

struct Previews {
  std::map<SEasingType, Ref<Texture2D>> caches;
};

}  // namespace

Ref<Texture2D> Get(SEasingType type) {
  // The lookup adds an empty entry for a new kind, and the reference lets the new picture go
  // straight into it.
  Ref<Texture2D>& preview = Engine::State<Previews>().caches[type];
  if (!preview) preview = Make(SEasing::GetFunc(type));
  return preview;
}

Ref<Texture2D> Make(const std::function<float(float)>& func) {
  if (!func) throw NullReferenceError("There is no curve to draw");
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(width, height, TextureFormat::RGB24);
  Texture2DExtension::FillColor(texture, backgroundColor);
  for (const int row : {limitPixel, height - limitPixel}) {
    Texture2DExtension::DrawLine(texture, 0, row, width, row, limitColor);
  }

  // The curve is taken to start at value 0, so func is not asked for progress 0.
  int previous = limitPixel;
  for (int x = 1; x < width; ++x) {
    const float value = func(static_cast<float>(x) / (width - 1));
    // Value 0 lands on row 20 and value 1 on 59 + 20 = 79. An overshoot to 1.2 gives 90.8, cut to
    // row 90, inside the margin.
    const int row = Clamp(Truncate(value * (height - 2 * limitPixel - 1) + limitPixel), 0, height);
    Texture2DExtension::DrawLine(texture, x - 1, previous, x, row, lineColor);
    previous = row;
  }
  texture->Apply();
  return texture;
}

}  // namespace ZAvedureve::EasingImage
