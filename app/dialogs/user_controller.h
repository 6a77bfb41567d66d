#pragma once

#include "framework/runtime/s_behaviour.h"

namespace Tavo::Vazodez {

/// Behind the sign-out button.
class UserController final : public ZAvedureve::SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<UserController>& type);

  /// Asks first.
  void Signout();
};

}  // namespace Tavo::Vazodez
