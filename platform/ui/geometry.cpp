/*
 * Converts between a transform's own space and the screen, taking world coordinates as pixels, so
 * that no projection comes in. RelativeBounds instead stays within the hierarchy and measures a
 * whole subtree.
 */
#include "platform/ui/geometry.h"

#include "platform/scene/scene_object.h"

namespace platform {

Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint) {
  // Taking the transform's own depth puts the point in its plane, as long as it is not tilted.
  return transform.InverseTransformPoint(WithZ(screenPoint, transform.Position().z)).XY();
}

bool ContainsScreenPoint(const RectTransform& transform, Vector2 screenPoint) {
  return transform.GetRect().Contains(ScreenToLocal(transform, screenPoint));
}

Rect ScreenBounds(const Transform& transform, const Rect& local) {
  const Matrix4x4& matrix = transform.LocalToWorld();
  // The full extent along one axis: a 100 x 20 rectangle turned by 90 degrees reaches 0 + 20
  // across and 100 + 0 up. Half of it goes to either side of the center.
  const auto reach = [&](int row) {
    return std::abs(matrix(row, 0) * local.width) + std::abs(matrix(row, 1) * local.height);
  };
  const Vector2 center = matrix.MultiplyPoint(WithZ(local.Center())).XY();
  return Grown({center.x, center.y}, Vector2{reach(0), reach(1)} / 2);
}

Bounds RelativeBounds(const RectTransform& root) {
  // Starting from the root's own rectangle gives a result even without children.
  Vector3 min = WithZ(root.GetRect().Min()), max = WithZ(root.GetRect().Max());
  // By local poses, since a detour through the world would spoil whole numbers.
  const auto include = [&](const auto& self, const Transform& parent,
                           const Matrix4x4& parentToRoot) -> void {
    for (const Transform* child : parent.Children()) {
      const RectTransform* rect = child->AsRect();
      // Skips everything below such a child as well.
      if (!rect || !child->GetSceneObject()->IsActiveSelf()) continue;
      const Matrix4x4 toRoot =
          parentToRoot *
          Matrix4x4::FromPose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
      // All four corners are needed, since after a turn any of them may be the outermost.
      for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        const Vector3 point = toRoot.MultiplyPoint(WithZ(rect->GetRect().PointAt(corner)));
        min = Min(min, point);
        max = Max(max, point);
      }
      self(self, *child, toRoot);
    }
  };
  // The root's own pose is left out, which keeps the result in its space.
  include(include, root, Matrix4x4());
  return Bounds::FromCorners(min, max);
}

}  // namespace platform
