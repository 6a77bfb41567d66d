#pragma once

#include "app/dialogs/dialog.h"

namespace Tavo::Vazodez {

/// A question whose callback gets true for yes. Every other way of closing it answers no.
class UIConfirm final : public SingleDialog<UIConfirm> {
 public:
  static constexpr std::string_view TAG = "UIConfirm";

  static void Describe(platform::TypeBuilder<UIConfirm>& type);

  /// Both give the message's id. A duration of 0 leaves it open.
  static int Show(const std::string& message, std::string ok, std::string no, float duration,
                  std::function<void(bool)> callback = {});
  static int Show(const std::string& message, const platform::Ref<platform::AudioClip>& clip,
                  std::string ok, std::string no, std::function<void(bool)> callback = {});

  using Dialog::Hide;
  using Dialog::Show;

  void Hide(bool result) { FadeOut(result); }
  void Ok() { Hide(true); }
  void Cancel() { Hide(false); }

  platform::Ref<ZAvedureve::TextGroup> positiveTextGroup, negativeTextGroup;

 private:
  int Ask(const std::string& message, std::string ok, std::string no, const Stay& stay,
          Callback callback);
};

}  // namespace Tavo::Vazodez
