#pragma once

#include <concepts>
#include <tuple>
#include <utility>

#include "platform/scene/ref.h"

namespace Tavo::Vazodez {

/// A callback that calls a method of `owner`, with the `leading` arguments before its own, and does
/// nothing once the owner has been destroyed. Any thread may keep it; the frame thread calls it.
template <class Owner, class Method, class... Leading>
class WhileLive {
 public:
  WhileLive(Owner* owner, Method method, Leading... leading)
      : owner_(owner), method_(method), leading_(std::move(leading)...) {}

  template <class... Arguments>
  requires std::invocable<Method, Owner&, Leading..., Arguments...>
  void operator()(Arguments&&... arguments) const {
    if (!owner_) return;
    const auto call = [&](const Leading&... leading) {
      ((*owner_).*method_)(leading..., std::forward<Arguments>(arguments)...);
    };
    std::apply(call, leading_);
  }

 private:
  platform::Ref<Owner> owner_;
  Method method_;
  std::tuple<Leading...> leading_;
};

}  // namespace Tavo::Vazodez
