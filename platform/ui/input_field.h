#pragma once

#include "platform/ui/selectable.h"

namespace platform {

/// Holds the settings of a text entry, for scene data and tweens. It takes no typing.
class InputField : public Selectable {
 public:
  static void Describe(TypeBuilder<InputField>& type);

  Color caretColor = Color::Black();
  Color selectionColor{0.6f, 0.8f, 1, 0.75f};
  /// Blinks a second.
  float caretBlinkRate = 1;
  int caretWidth = 1;
  /// 0 for none.
  int characterLimit = 0;
  int caretPosition = 0, selectionAnchorPosition = 0, selectionFocusPosition = 0;
};

}  // namespace platform
