/*
 * Gives the registry the fields of the maths types, which TypeBuilder::Build asks for through
 * these free functions when TypeOf first meets such a type. The names given here are also the keys
 * that JsonMapper writes, in this order, so a changed name changes the JSON.
 */
#include "platform/reflect/math_types.h"

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/reflect/type.h"

namespace platform {
namespace {

template <class T>
void DescribeAxes(TypeBuilder<T>& type) {
  // The requires tests let one template serve types of two, three or four axes: where T has no z
  // or w, that line is dropped at compile time.
  type.Field("x", &T::x).Field("y", &T::y);
  if constexpr (requires { &T::z; }) type.Field("z", &T::z);
  if constexpr (requires { &T::w; }) type.Field("w", &T::w);
}

template <class T>
void DescribeChannels(TypeBuilder<T>& type) {
  type.Field("r", &T::r).Field("g", &T::g).Field("b", &T::b).Field("a", &T::a);
}

}  // namespace

void Describe(TypeBuilder<Vector2>& type) { DescribeAxes(type); }
void Describe(TypeBuilder<Vector3>& type) { DescribeAxes(type); }
void Describe(TypeBuilder<Vector4>& type) { DescribeAxes(type); }
void Describe(TypeBuilder<Vector2Int>& type) { DescribeAxes(type); }
void Describe(TypeBuilder<Quaternion>& type) { DescribeAxes(type); }
void Describe(TypeBuilder<Color>& type) { DescribeChannels(type); }
void Describe(TypeBuilder<Color32>& type) { DescribeChannels(type); }

void Describe(TypeBuilder<Rect>& type) {
  // Puts x and y ahead of the size.
  DescribeAxes(type);
  type.Field("width", &Rect::width).Field("height", &Rect::height);
}

void Describe(TypeBuilder<RectOffset>& type) {
  type.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void Describe(TypeBuilder<Bounds>& type) {
  type.Field("center", &Bounds::center).Field("extents", &Bounds::extents);
}

void Describe(TypeBuilder<KeyFrame>& type) {
  type.Field("time", &KeyFrame::time)
      .Field("value", &KeyFrame::value)
      .Field("inSlope", &KeyFrame::inSlope)
      .Field("outSlope", &KeyFrame::outSlope);
}

// The type of `keys` is taken from the member pointer and described by its own TypeOf.
void Describe(TypeBuilder<Curve>& type) { type.Field("keys", &Curve::keys); }

}  // namespace platform
