#pragma once

#include <type_traits>
#include <utility>

#include "platform/scene/rect_transform.h"
#include "platform/scene/script_component.h"

namespace platform {

/// A component of the UI toolkit. It belongs on an object with a rect transform; on any other it
/// keeps its settings and does nothing.
class UiElement : public ScriptComponent {
 public:
  static void Describe(TypeBuilder<UiElement>& type) { type.Base<ScriptComponent>(); }

  /// Null on a plain transform.
  Ref<RectTransform> GetRectTransform() const { return GetTransform()->AsRect(); }

  /// In its own space; empty on a plain transform.
  Rect GetRect() const {
    const RectTransform* transform = GetTransform()->AsRect();
    return transform ? transform->GetRect() : Rect();
  }

 protected:
  UiElement() = default;

  /// For setters, which must cost nothing when they change nothing: true when the value is new.
  template <class T>
  static bool Change(T& setting, std::type_identity_t<T> value) {
    if (setting == value) return false;
    setting = std::move(value);
    return true;
  }
};

}  // namespace platform
