#include "framework/core/vector_extensions.h"

#include <numeric>

namespace ZAvedureve::VectorExtensions {

using platform::ArgumentError;
using platform::Vector3;

Vector3 Average(std::span<const Vector3> vectors) {
  return std::accumulate(vectors.begin(), vectors.end(), Vector3()) /
         static_cast<float>(vectors.size());
}

Vector3 Abs(Vector3 vector) {
  return Map([](float part) { return std::abs(part); }, vector);
}

Vector3 Clamp(Vector3 vector, Vector3 min, Vector3 max) {
  return Map(platform::Clamp<float>, vector, min, max);
}

bool IsNaN(Vector3 vector) { return vector != vector; }

Vector3 Round(Vector3 vector, float step) {
  if (step == 0) throw ArgumentError("Nothing can be rounded to a step of 0");
  return Map([step](float part) { return std::nearbyint(part / step) * step; }, vector);
}

Vector3 NearPoint(std::span<const Vector3> points, Vector3 point) {
  Vector3 nearest = point;
  float shortest = std::numeric_limits<float>::max();
  for (const Vector3 candidate : points) {
    if (const float distance = Distance(candidate, point); distance < shortest) {
      shortest = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace ZAvedureve::VectorExtensions
