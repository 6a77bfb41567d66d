#include "platform/ui/input_field.h"

namespace platform {

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Selectable>()
      .Field("caretColor", &InputField::caretColor)
      .Field("selectionColor", &InputField::selectionColor)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("caretWidth", &InputField::caretWidth)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("caretPosition", &InputField::caretPosition)
      .Field("selectionAnchorPosition", &InputField::selectionAnchorPosition)
      .Field("selectionFocusPosition", &InputField::selectionFocusPosition);
}

}  // namespace platform
