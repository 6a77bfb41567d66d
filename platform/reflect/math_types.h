#pragma once

#include "platform/reflect/traits.h"

// The maths types know nothing of the registry; they are described here by their public fields.

namespace platform {

void Describe(TypeBuilder<struct Vector2>& type);
void Describe(TypeBuilder<struct Vector3>& type);
void Describe(TypeBuilder<struct Vector4>& type);
void Describe(TypeBuilder<struct Vector2Int>& type);
void Describe(TypeBuilder<struct Quaternion>& type);
void Describe(TypeBuilder<struct Color>& type);
void Describe(TypeBuilder<struct Color32>& type);
void Describe(TypeBuilder<struct Rect>& type);
void Describe(TypeBuilder<struct RectOffset>& type);
void Describe(TypeBuilder<struct Bounds>& type);
void Describe(TypeBuilder<struct KeyFrame>& type);
void Describe(TypeBuilder<struct Curve>& type);

}  // namespace platform
