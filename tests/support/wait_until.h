#pragma once

#include <chrono>
#include <thread>

namespace tests {

/// Polls until `condition` holds, for what other threads bring about. False after 30 s in vain.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace tests
