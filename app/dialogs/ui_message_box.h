#pragma once

#include "app/dialogs/dialog.h"

namespace Tavo::Vazodez {

/// A message with one button.
class UIMessageBox final : public SingleDialog<UIMessageBox> {
 public:
  enum class Animation { Normal, Warning, Error, Fatal };

  static constexpr std::string_view TAG = "UIMessageBox";

  static void Describe(platform::TypeBuilder<UIMessageBox>& type);

  /// Both give the message's id. A duration of 0 leaves it open.
  static int Show(const std::string& message, std::string ok, float duration,
                  std::function<void()> callback = {});
  static int Show(const std::string& message, const platform::Ref<platform::AudioClip>& clip,
                  std::string ok, std::function<void()> callback = {});

  using Dialog::Show;

  platform::Ref<ZAvedureve::TextGroup> confirmTextGroup;

 private:
  int Tell(const std::string& message, std::string ok, const Stay& stay,
           std::function<void()> callback);
};

}  // namespace Tavo::Vazodez
