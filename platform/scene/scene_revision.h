#pragma once

#include <cstdint>

namespace platform {

/// A number that grows whenever something that may be seen changes: a pose, the hierarchy, what is
/// active or enabled. While it stands still there is nothing new to draw. Frame thread only.
class SceneRevision {
 public:
  static std::uint64_t Current() { return number_; }
  static void Advance() { ++number_; }

 private:
  static inline std::uint64_t number_ = 0;
};

}  // namespace platform
