#pragma once

#include "app/prelude.h"
#include "framework/runtime/s_behaviour.h"

namespace Tavo::Vazodez {

/// Behind the sign-out button.
class UserController final : public SBehaviour {
 public:
  static void Describe(TypeBuilder<UserController>& type);

  /// Asks first.
  void Signout();
};

}  // namespace Tavo::Vazodez
