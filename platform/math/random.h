#pragma once

#include <cstdint>

/// The engine's random numbers. Each thread has a generator of its own, seeded by the system.
namespace platform::Random {

/// Makes the calling thread's sequence repeatable.
void Seed(std::uint32_t seed);

/// From 0 to 1, both included.
float Value();

/// Both bounds are included.
float Range(float from, float to);

/// `to` is left out, also when it is the smaller; equal bounds give that bound.
int Range(int from, int to);

}  // namespace platform::Random
