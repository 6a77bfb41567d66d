#pragma once

#include "framework/runtime/s_behaviour.h"

namespace Tavo::Vazodez {

/// Puts its page on the back stack whenever the page is opened.
class StateItem final : public ZAvedureve::SBehaviour {
 public:
  /// Shows the page again.
  void Active();

 private:
  void OnEnable() override;
};

}  // namespace Tavo::Vazodez
