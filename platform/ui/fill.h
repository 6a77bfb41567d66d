#pragma once

#include "platform/ui/mesh_builder.h"

namespace platform {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

constexpr auto NamesOf(FillMethod) {
  return ConsecutiveNames("Horizontal", "Vertical", "Radial90", "Radial180", "Radial360");
}

/// How much of a quad is shown, and from where.
struct Fill {
  FillMethod method = FillMethod::Horizontal;
  /// From 0 to 1.
  float amount = 1;
  /// From 0 to 3. A straight fill starts at the left or the bottom, and with 1 at the other end.
  /// Radial90 turns about that corner, clockwise from the lower left one. Radial180 turns about
  /// the bottom, left, top or right edge; Radial360 starts at the bottom, right, top or left.
  int origin = 0;
  bool clockwise = true;
};

/// What a straight fill shows of the unit square; all of it for a radial one.
Rect StraightPart(const Fill& fill);

/// Adds up to four quads. The texture is cut with them, not squeezed.
void AddFilledQuad(MeshBuilder& mesh, const Rect& area, const Rect& textureArea, Color32 color,
                   const Fill& fill);

}  // namespace platform
