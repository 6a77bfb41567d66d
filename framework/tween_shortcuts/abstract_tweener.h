#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/runtime/s_behaviour.h"
#include "framework/tween/s_tween.h"
#include "platform/scene/scene_event.h"

namespace ZAvedureve {

/// Holds the settings of one tween of its own scene object. It plays when it is enabled, and stops
/// when it is disabled or destroyed.
class AbstractTweener : public SBehaviour, public ITweenComplete, public ITweenCancel {
 public:
  static void Describe(platform::TypeBuilder<AbstractTweener>& type);

  /// Plays the tweeners with that id on the object itself.
  static void Play(const platform::Ref<platform::SceneObject>& obj, std::string_view id);

  /// Starts its tween anew.
  virtual void Play() = 0;
  /// Without completion.
  virtual void Stop() { tck_.Stop(); }

  void OnTweenComplete(STweenState& state) override;
  void OnTweenCancel(STweenState& state) override;
  /// A tween that is running starts again with the new settings.
  void OnValidate() override;

  std::string _id;
  /// Otherwise it starts from the present value.
  bool _useFrom = true;
  /// Each time it is enabled.
  bool _playOnAwake = true;
  /// Whether OnResetFrom is called when the tween completes or is cancelled.
  bool _setFromOnStop = false;
  bool _lateUpdate = false, _unscaledTime = false, _beginApply = false;
  /// In seconds.
  float _duration = 0.4f, _delay = 0;
  SLoopType _loop = SLoopType::Once;
  int _loopCount = 0;
  SEasingType _easeType = SEasingType::linear;
  std::optional<platform::Curve> _easeCurve;
  /// `_onEnd` is not raised for a cancelled tween, nor for one without a duration.
  platform::SceneEvent<> _onPlay, _onEnd;

 protected:
  /// Puts a tween that has just been made in place of the one before, with the common settings.
  STweenState& Play(STweenState& newTween);

  virtual void OnResetFrom() {}

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  STweenCK tck_;
};

namespace AbstractTweenerExtension {

void Play(std::span<const platform::Ref<AbstractTweener>> tweeners);
void Stop(std::span<const platform::Ref<AbstractTweener>> tweeners);

}  // namespace AbstractTweenerExtension

}  // namespace ZAvedureve
