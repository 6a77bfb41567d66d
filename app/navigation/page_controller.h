#pragma once

#include "app/prelude.h"
#include "framework/components/radio_group.h"
#include "framework/runtime/singletone.h"
#include "platform/scene/animator.h"

namespace Tavo::Vazodez {

/// Owns the main scene's pages and header, and opens the home page whenever it is enabled.
class PageController final : public SingletoneBehaviour<PageController>, public ISingletoneFindOpt {
 public:
  static void Describe(TypeBuilder<PageController>& type);

  void OpenNewGame() { radioNewGame->SetIsOn(true); }

  void SetHomeButton() { headerAnimator->SetInteger("state", 0); }
  void SetBackButton() { headerAnimator->SetInteger("state", 1); }

  Ref<Animator> headerAnimator;
  Ref<RadioGroup> radioGroup;
  Ref<RadioItem> radioHome, radioNewGame;

 private:
  void OnEnable() override;
};

}  // namespace Tavo::Vazodez
