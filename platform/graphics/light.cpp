/*
 * Lists Light's settings by name for its type description, on top of those of Behaviour.
 */
#include "platform/graphics/light.h"

namespace platform {

void Light::Describe(TypeBuilder<Light>& type) {
  type.Base<Behaviour>()
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace platform
