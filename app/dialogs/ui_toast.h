#pragma once

#include "app/dialogs/dialog.h"
#include "platform/scene/animator.h"

namespace Tavo::Vazodez {

/// A short message that goes away by itself.
class UIToast final : public SingleDialog<UIToast> {
 public:
  enum class Animation { Normal, Warning, Error, Fatal };

  static constexpr std::string_view TAG = "UIToast";

  static void Describe(platform::TypeBuilder<UIToast>& type);

  /// Both give the message's id.
  static int Show(const std::string& message, float duration, std::function<void()> callback = {});
  static int Show(const std::string& message, const platform::Ref<platform::AudioClip>& clip,
                  std::function<void()> callback = {});

  using Dialog::Show;

  /// If there is one, it gets the trigger "show" with each message.
  platform::Ref<platform::Animator> animator;

 private:
  void OnShow() override;
};

}  // namespace Tavo::Vazodez
