/*
 * Draws numbers from a generator that belongs to the calling thread, so seeding one thread does
 * not affect another.
 */
#include "platform/math/random.h"

#include <algorithm>
#include <random>

#include "platform/math/scalar.h"

namespace platform::Random {
namespace {

std::mt19937& Generator() {
  thread_local std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

float Value() {
  constexpr std::uint32_t kSteps = (1U << 24) - 1;  // As many as a float counts exactly.
  return static_cast<float>(Generator()() & kSteps) / kSteps;
}

float Range(float from, float to) {
  // Rounding in Lerp could step just past a bound.
  return Clamp(Lerp(from, to, Value()), std::min(from, to), std::max(from, to));
}

int Range(int from, int to) {
  if (from == to) return from;
  using Uniform = std::uniform_int_distribution<int>;
  // The distribution includes both its bounds: (0, 3) draws 0 to 2, and (3, 0) draws 1 to 3.
  return (from < to ? Uniform(from, to - 1) : Uniform(to + 1, from))(Generator());
}

}  // namespace platform::Random
