#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "app/instance_in_use.h"
#include "framework/components/text_group.h"
#include "framework/tween/s_tween_ck.h"
#include "platform/device/audio.h"
#include "platform/ui/canvas_group.h"

namespace Tavo::Vazodez {

/// A panel that fades in with a message and, once it has faded out again, calls back. It sits on an
/// object that stays active, above or beside the panel.
class Dialog : public platform::ScriptComponent {
 public:
  static void Describe(platform::TypeBuilder<Dialog>& type);

  /// Fades in anew with the message that it has. A fade-out under way ends first, with its
  /// callback.
  void Show();
  /// Fades out with the answer no.
  void Hide() { FadeOut(false); }
  /// As Hide, but drops the callback.
  void Stop();

  /// Its object is active exactly while the panel is shown or fading.
  platform::Ref<platform::RectTransform> ui;
  platform::Ref<ZAvedureve::TextGroup> textGroup;
  platform::Ref<platform::CanvasGroup> cg;
  /// In scaled seconds, each way.
  float fadeDuration = 0.3f;
  /// Needed only for messages with a sound.
  platform::Ref<platform::AudioSource> audioSource;

 protected:
  /// When a message goes away by itself: after so many scaled seconds, never for 0 or less, or when
  /// its sound has been played.
  struct Stay {
    explicit Stay(float duration) : duration(duration) {}
    explicit Stay(const platform::Ref<platform::AudioClip>& clip)
        : duration(clip->Length()), clip(clip) {}

    float duration;
    platform::Ref<platform::AudioClip> clip;
  };

  struct Caption {
    platform::Ref<ZAvedureve::TextGroup> button;
    std::string text;
  };

  using Callback = std::function<void(bool answer)>;

  Dialog() = default;

  static Callback IgnoringAnswer(std::function<void()> callback);

  /// Shows a new message and gives its id. One that is still shown goes without its callback.
  int Present(const std::string& message, std::initializer_list<Caption> captions, const Stay& stay,
              Callback callback);
  /// Does nothing while the panel is hidden.
  void FadeOut(bool answer);

  bool IsPanelActive() const { return ui->GetSceneObject()->IsActiveSelf(); }
  /// Grows at every show and every hide.
  int CurrentMessageId() const { return currMsgId_; }

  void OnCreate() override { ui->GetSceneObject()->SetActive(false); }
  void OnDestroy() override { alphaTween_.Stop(false); }
  /// The fade-in has begun.
  virtual void OnShow() {}

 private:
  void FinishFade();
  void OnFadedOut(bool answer);
  platform::Fiber HideAfter(float seconds);

  int currMsgId_ = 0;
  float duration_ = 0;
  Callback callback_;
  ZAvedureve::STweenCK alphaTween_;
};

/// The static operations of a dialog class `T`. They reach the instance that was created last, and
/// do nothing in a scene that has none.
template <class T>
class SingleDialog : public Dialog {
 public:
  /// What a static Show gives in place of a message id when the scene has no such dialog.
  static constexpr int kNotShown = -1;

  static platform::Ref<T> main() { return InstanceInUse<T>::Get(); }

  static void HideAll() {
    if (const platform::Ref<Dialog> dialog = main()) dialog->Hide();
  }
  static void StopAll() {
    if (const platform::Ref<Dialog> dialog = main()) dialog->Stop();
  }

  /// Whether that message is shown and has not begun to fade out.
  static bool IsShow(int id) {
    const platform::Ref<T> dialog = main();
    return dialog && dialog->CurrentMessageId() == id;
  }

  /// Fading out counts as shown.
  static bool IsShowAny() {
    const platform::Ref<T> dialog = main();
    return dialog && dialog->IsPanelActive();
  }

 protected:
  void OnCreate() override {
    InstanceInUse<T>::Set(static_cast<T*>(this));
    Dialog::OnCreate();
  }

 private:
  friend T;
  SingleDialog() = default;
};

}  // namespace Tavo::Vazodez
