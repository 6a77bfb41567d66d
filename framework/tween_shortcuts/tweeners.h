#pragma once

#include "framework/tween_shortcuts/abstract_tweener.h"

namespace ZAvedureve {

/// A tweener between two values of one type.
template <class T>
class ValueTweener : public AbstractTweener {
 public:
  static void Describe(platform::TypeBuilder<ValueTweener>& type) {
    type.template Base<AbstractTweener>()
        .Field("_from", &ValueTweener::_from)
        .Field("_to", &ValueTweener::_to);
  }

  T _from{}, _to{};

 protected:
  /// Calls the shortcut on its own transform, in the form that `_useFrom` asks for.
  decltype(auto) Create(const auto& shortcut, T from, T to) const {
    return _useFrom ? shortcut(GetTransform(), from, to, _duration)
                    : shortcut(GetTransform(), to, _duration);
  }
};

/// Stops its tween and raises NullReferenceError when its object has nothing that STween::alpha
/// can fade.
class AlphaTweener final : public ValueTweener<float> {
 public:
  void Play() override;
};

/// The only tweener that `_setFromOnStop` takes back to `_from`.
class ColorTweener final : public ValueTweener<platform::Color> {
 public:
  ColorTweener();

  void Play() override;

 protected:
  void OnResetFrom() override;
};

class MoveAnchoredPositionTweener final : public ValueTweener<platform::Vector3> {
 public:
  static void Describe(platform::TypeBuilder<MoveAnchoredPositionTweener>& type);

  void Play() override;

  /// Takes x and y as fractions of the size of the nearest canvas, which must exist, and z as 0.
  bool useMultiplyCanvasSize = false;

 private:
  platform::Vector3 PositionFor(platform::Vector3 setting);

  platform::Ref<platform::RectTransform> canvasTransform_;
};

class MoveLocalTweener final : public ValueTweener<platform::Vector3> {
 public:
  void Play() override;
};

/// Between Euler angles in degrees.
class RotateLocalTweener final : public ValueTweener<platform::Vector3> {
 public:
  static void Describe(platform::TypeBuilder<RotateLocalTweener>& type);

  void Play() override;

  /// Takes the short way between the two orientations. Without it, 0 to 360 is a full turn.
  bool useQuaternion = false;
};

class ScaleTweener final : public ValueTweener<platform::Vector3> {
 public:
  void Play() override;
};

}  // namespace ZAvedureve
