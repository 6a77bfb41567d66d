#include "app/dialogs/dialog.h"

#include "app/while_live.h"
#include "framework/tween_shortcuts/color_shortcuts.h"
#include "platform/ui/layout.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void Dialog::Describe(TypeBuilder<Dialog>& type) {
  type.Base<ScriptComponent>()
      .Field("ui", &Dialog::ui)
      .Field("textGroup", &Dialog::textGroup)
      .Field("cg", &Dialog::cg)
      .Field("fadeDuration", &Dialog::fadeDuration)
      .Field("audioSource", &Dialog::audioSource)
      .Method("Show", &Dialog::Show)
      .Method("Hide", &Dialog::Hide)
      .Method("Stop", &Dialog::Stop);
}

void Dialog::Show() {
  FinishFade();
  ++currMsgId_;
  ui->GetSceneObject()->SetActive(true);
  cg->SetAlpha(0);
  alphaTween_ = STweenColorExtension::twnAlpha(cg, 1, fadeDuration);
  OnShow();
  StopAllFibers();
  if (duration_ > 0) StartFiber(HideAfter(duration_));
}

void Dialog::Stop() {
  callback_ = nullptr;
  Hide();
}

Dialog::Callback Dialog::IgnoringAnswer(std::function<void()> callback) {
  if (!callback) return nullptr;
  return [callback = std::move(callback)](bool) { callback(); };
}

int Dialog::Present(const std::string& message, std::initializer_list<Caption> captions,
                    const Stay& stay, Callback callback) {
  // A message that is fading out has been answered, and its own callback must hear of it.
  FinishFade();

  textGroup->SetText(message);
  for (const auto& [button, text] : captions) button->SetText(text);
  duration_ = stay.duration;
  callback_ = std::move(callback);
  if (stay.clip) audioSource->clip = stay.clip;
  Show();
  if (stay.clip) audioSource->Play();
  Layout::RebuildNow();
  return currMsgId_;
}

void Dialog::FadeOut(bool answer) {
  FinishFade();
  if (!IsPanelActive()) return;
  StopAllFibers();
  ++currMsgId_;

  STweenState& fade = STweenColorExtension::twnAlpha(cg, 0, fadeDuration);
  // A fade that takes no time never reports its end.
  if (fade._isDummy) return OnFadedOut(answer);
  alphaTween_ = fade.SetOnComplete(WhileLive(this, &Dialog::OnFadedOut, answer));
}

void Dialog::FinishFade() { std::exchange(alphaTween_, {}).Stop(true); }

void Dialog::OnFadedOut(bool answer) {
  alphaTween_ = {};
  ui->GetSceneObject()->SetActive(false);
  // A copy, because it may show the next message.
  if (const Callback callback = callback_) callback(answer);
}

Fiber Dialog::HideAfter(float seconds) {
  co_yield TimedWait{seconds};
  Hide();
}

}  // namespace Tavo::Vazodez
