#pragma once

#include <vector>

#include "app/navigation/state_item.h"
#include "framework/runtime/singletone.h"

namespace Tavo::Vazodez {

/// Keeps the back stack and answers the back key, which quits when it is pressed twice on the last
/// page.
class StateController final : public ZAvedureve::SingletoneBehaviour<StateController>,
                              public ZAvedureve::ISingletoneFindOpt {
 public:
  static void Describe(platform::TypeBuilder<StateController>& type);

  /// A page is on the stack only once.
  void Push(platform::Ref<StateItem> item);
  /// Leaves the header as it is.
  void ClearStates() { states_.clear(); }

  /// Closes an open dialog, or else returns to the page before, or else shows the exit hint.
  void Back();

  void RefreshHeaderButton();

  /// How long the exit hint is shown and a second press quits, in scaled seconds.
  float exitDuration = 0.8f;

 private:
  void OnFrame() override;

  /// Oldest first.
  std::vector<platform::Ref<StateItem>> states_;
  bool ignorePush_ = false;
  double exitTime_ = 0;
};

}  // namespace Tavo::Vazodez
