#pragma once

#include "platform/ui/mesh_modifier.h"
#include "platform/ui/text.h"

namespace Corvelle {

/// Shows only a window of the characters of the text on its object. A range that grows from 0 to 1
/// looks like typing.
class TextOffset : public platform::MeshEffect {
 public:
  static void Describe(platform::TypeBuilder<TextOffset>& type);

  /// The window's start and length, in fractions of the characters. Past the last one it goes on
  /// with the first.
  float Offset() const { return offset_; }
  void SetOffset(float offset) { ChangeWindow(offset_, offset); }
  float Range() const { return range_; }
  void SetRange(float range) { ChangeWindow(range_, range); }
  /// Whether a character on the window's edge is faded, or hidden.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth) { ChangeWindow(smooth_, smooth); }

  /// Whether it types the text when that is first seen after each enabling.
  bool AutoPlay() const { return autoPlay_; }
  void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }
  /// In scaled seconds, for the whole text or for each of its characters.
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool UseDurationViaTextLength() const { return useDurationViaTextLength_; }
  void SetUseDurationViaTextLength(bool use) { useDurationViaTextLength_ = use; }

  void ModifyMesh(platform::MeshBuilder& mesh) override;

 protected:
  void OnCreate() override { text_ = GetComponent<platform::Text>(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play();
  platform::Fiber Reveal();
  /// From 0 to 1.
  float VisibilityOf(int character, int count) const;

  template <class T>
  void ChangeWindow(T& setting, T value) {
    if (Change(setting, value) && !modifying_) MarkMeshDirty();
  }

  float offset_ = 0, range_ = 1;
  bool smooth_ = true, autoPlay_ = false;
  float duration_ = 0.5f;
  bool useDurationViaTextLength_ = false;
  bool played_ = false, modifying_ = false;
  platform::Ref<platform::Text> text_;
};

}  // namespace Corvelle
