#pragma once

#include "framework/components/radio_group.h"
#include "framework/runtime/singletone.h"
#include "platform/scene/animator.h"

namespace Tavo::Vazodez {

/// Owns the main scene's pages and header, and opens the home page whenever it is enabled.
class PageController final : public ZAvedureve::SingletoneBehaviour<PageController>,
                             public ZAvedureve::ISingletoneFindOpt {
 public:
  static void Describe(platform::TypeBuilder<PageController>& type);

  void OpenNewGame() { radioNewGame->SetIsOn(true); }

  void SetHomeButton() { headerAnimator->SetInteger("state", 0); }
  void SetBackButton() { headerAnimator->SetInteger("state", 1); }

  platform::Ref<platform::Animator> headerAnimator;
  platform::Ref<ZAvedureve::RadioGroup> radioGroup;
  platform::Ref<ZAvedureve::RadioItem> radioHome, radioNewGame;

 private:
  void OnEnable() override;
};

}  // namespace Tavo::Vazodez
