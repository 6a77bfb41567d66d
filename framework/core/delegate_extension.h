#pragma once

#include <functional>
#include <type_traits>

#include "framework/core/prelude.h"

namespace ZAvedureve::DelegateExtension {

/// Calls a function unless it is empty; the result is then `fallback`.
template <class Result, class... Parameters>
requires(!std::is_void_v<Result>) Result
    TryInvoke(const std::function<Result(Parameters...)>& function,
              std::type_identity_t<Parameters>... arguments,
              std::type_identity_t<Result> fallback) {
  return function ? function(std::forward<Parameters>(arguments)...) : fallback;
}

/// The same, with the result type's default.
template <class Result, class... Parameters>
Result TryInvoke(const std::function<Result(Parameters...)>& function,
                 std::type_identity_t<Parameters>... arguments) {
  return function ? function(std::forward<Parameters>(arguments)...) : Result();
}

/// Retired; use TryInvoke.
template <class... Arguments>
[[gnu::unavailable("Unkown")]] void Run(Arguments&&...);

}  // namespace ZAvedureve::DelegateExtension
