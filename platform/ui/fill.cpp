/*
 * Works out what a fill shows in fractions of the unit square, then maps each corner onto both the
 * area and the texture. A straight fill is one rectangle. A radial one is split by SectorsOf into
 * parts that a hand sweeps through a quarter turn each, and Cut trims each part to its share.
 */
#include "platform/ui/fill.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/geometry.h"

namespace platform {
namespace {

constexpr float kLeastAmount = 0.001f;

/// A part of the unit square, swept by a hand that turns about one of its corners.
struct Sector {
  Rect part;
  int corner = 0;
  float amount = 0;
};

/// Moves corners onto the hand, so that they enclose only what it has swept.
void Cut(Corners& corners, int pivot, float amount, bool clockwise) {
  const bool odd = pivot % 2 == 1;
  // Corners run clockwise from the lower left. About an even one, a clockwise hand starts at the
  // upright edge, about an odd one at the level edge; counterclockwise it is the other way round.
  const bool fromUpright = clockwise != odd;
  if (!fromUpright && amount > 1 - kLeastAmount) return;

  // Measured from the level edge, so a sweep of 0.25 from the upright one leaves the hand at 67.5
  // degrees.
  const float angle = (fromUpright ? 1 - amount : amount) * (kPi / 2);
  Vector2 hand{std::cos(angle), std::sin(angle)};
  // Puts the tip on the edge of the square: 67.5 degrees becomes about (0.41, 1).
  hand /= std::max(hand.x, hand.y);

  const Vector2 center = corners[pivot];
  Vector2& opposite = corners[(pivot + 2) % 4];
  Vector2& level = corners[(pivot + (odd ? 1 : 3)) % 4];
  Vector2& upright = corners[(pivot + (odd ? 3 : 1)) % 4];
  const auto reach = [&](int axis) {
    return LerpUnclamped(center[axis], opposite[axis], hand[axis]);
  };
  if (fromUpright) {
    // While the hand still meets the far edge, two corners move to its tip and the quad becomes a
    // triangle. At 0.25 about the lower left, both end at (0.41, 1).
    if (hand.y > hand.x) level.x = opposite.x = reach(0);
    level.y = reach(1);
  } else {
    if (hand.x > hand.y) upright.y = opposite.y = reach(1);
    upright.x = reach(0);
  }
}

std::vector<Sector> SectorsOf(const Fill& fill) {
  // Folds any origin into 0 to 3, so that 5 counts as 1.
  const int origin = fill.origin & 3;
  // The share of the sector that a clockwise hand passes as number `turn` of `count`.
  const auto share = [&](int turn, int count) {
    // With amount 0.6 and count 4, turns 0 to 3 get 1, 1, 0.4 and 0; counterclockwise, the same
    // shares run from the last turn to the first.
    const int before = fill.clockwise ? turn : count - 1 - turn;
    return Clamp01(fill.amount * static_cast<float>(count) - static_cast<float>(before));
  };

  std::vector<Sector> sectors;
  if (fill.method == FillMethod::Radial90) {
    sectors.push_back({kUnitRect, origin, fill.amount});
  } else if (fill.method == FillMethod::Radial180) {
    // Left, upper, right, lower.
    constexpr std::array<Rect, 4> kHalves = {
        {{0, 0, 0.5f, 1}, {0, 0.5f, 1, 0.5f}, {0.5f, 0, 0.5f, 1}, {0, 0, 1, 0.5f}}};
    // Both halves turn about the same point. For origin 0 they are the left one about its lower
    // right corner and the right one about its lower left, which is the middle of the bottom edge.
    for (int side = 0; side < 2; ++side) {
      sectors.push_back(
          {kHalves[(origin + 2 * side) % 4], (origin + side + 3) % 4, share(side, 2)});
    }
  } else if (fill.method == FillMethod::Radial360) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      // Quarter 0 is the lower left one, and its opposite corner, 2, is the center of the whole.
      // With origin 0 a clockwise hand passes it first.
      const Vector2 min = CornersOf(kUnitRect)[quarter] / 2;
      sectors.push_back(
          {{min.x, min.y, 0.5f, 0.5f}, (quarter + 2) % 4, share((quarter + origin) % 4, 4)});
    }
  }
  return sectors;
}

}  // namespace

Rect StraightPart(const Fill& fill) {
  const float amount = Clamp01(fill.amount);
  const float start = fill.origin == 1 ? 1 - amount : 0;
  if (fill.method == FillMethod::Horizontal) return {start, 0, amount, 1};
  if (fill.method == FillMethod::Vertical) return {0, start, 1, amount};
  return kUnitRect;
}

void AddFilledQuad(MeshBuilder& mesh, const Rect& area, const Rect& textureArea, Color32 color,
                   const Fill& fill) {
  // Negated so that an amount that is NaN adds nothing either.
  if (!(fill.amount >= kLeastAmount)) return;
  const auto add = [&](const Corners& fractions) {
    Corners positions, textureCoordinates;
    for (std::size_t corner = 0; corner < fractions.size(); ++corner) {
      positions[corner] = area.PointAt(fractions[corner]);
      textureCoordinates[corner] = textureArea.PointAt(fractions[corner]);
    }
    mesh.AddQuad(positions, textureCoordinates, color);
  };

  // Relies on the straight methods standing before Radial90 in the enum. A full radial fill takes
  // this way too and needs just one quad.
  if (fill.amount >= 1 || fill.method < FillMethod::Radial90) {
    add(CornersOf(StraightPart(fill)));
    return;
  }
  for (const Sector& sector : SectorsOf(fill)) {
    if (sector.amount < kLeastAmount) continue;
    Corners corners = CornersOf(sector.part);
    Cut(corners, sector.corner, sector.amount, fill.clockwise);
    add(corners);
  }
}

}  // namespace platform
