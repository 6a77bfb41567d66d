#pragma once

#include <functional>
#include <utility>

namespace ZAvedureve::DelegateExtension {

/// Calls a function unless it is empty. The result is then the value given after the function's own
/// arguments, or without one the result type's default.
template <class Result, class... Parameters, class... Arguments>
Result TryInvoke(const std::function<Result(Parameters...)>& function, Arguments&&... arguments) {
  const auto invoke = [&function](Parameters... own, auto&&... fallback) -> Result {
    return function ? function(std::forward<Parameters>(own)...) : Result(fallback...);
  };
  return invoke(std::forward<Arguments>(arguments)...);
}

/// Retired; use TryInvoke.
template <class... Arguments>
[[gnu::unavailable("Unkown")]] void Run(Arguments&&...);

}  // namespace ZAvedureve::DelegateExtension
