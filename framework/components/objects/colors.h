#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/math/color.h"

namespace ZAvedureve {

/// Colours the graphic on its object at creation.
class AwakeColor : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<AwakeColor>& type);

  platform::Color color;

 protected:
  void OnCreate() override;
};

/// Gives the renderer on its object, if there is one, a material of its own in a plain colour.
class ColorMaterial : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ColorMaterial>& type);

  void OnValidate() override;

  platform::Color color = platform::Color::White();
  bool isUnlit = true;

 protected:
  void OnCreate() override { OnValidate(); }
};

}  // namespace ZAvedureve
