/*
 * Describes a font as an asset with one added field.
 */
#include "platform/graphics/font.h"

namespace platform {

void Font::Describe(TypeBuilder<Font>& type) { type.Base<Asset>().Field("family", &Font::family); }

}  // namespace platform
