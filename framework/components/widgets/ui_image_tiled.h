#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// On validation, and only then, makes the texture of the raw image on its object repeat.
class UIImageTiled : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<UIImageTiled>& type);

  void OnValidate() override;

  /// In fractions of the texture.
  platform::Vector2 offset;
  /// Of one repetition; 0 on an axis for none.
  platform::Vector2 size;
};

}  // namespace ZAvedureve
