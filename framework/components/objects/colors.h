#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/math/color.h"

namespace ZAvedureve {

using platform::Color;

/// Colours the graphic on its object at creation.
class AwakeColor : public SBehaviour {
 public:
  static void Describe(TypeBuilder<AwakeColor>& type);

  Color color;

 protected:
  void OnCreate() override;
};

/// Gives the renderer on its object, if there is one, a material of its own in a plain colour.
class ColorMaterial : public SBehaviour {
 public:
  static void Describe(TypeBuilder<ColorMaterial>& type);

  void OnValidate() override;

  Color color = Color::White();
  bool isUnlit = true;

 protected:
  void OnCreate() override { OnValidate(); }
};

}  // namespace ZAvedureve
