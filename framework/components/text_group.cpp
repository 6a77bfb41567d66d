/*
 * Registers the list of texts as a field and each text setting as a property that runs through the
 * group's getter and setter. The list is the only data registered: a setting has no field of its
 * own, because its value lives in the texts.
 */
#include "framework/components/text_group.h"

namespace ZAvedureve {

using platform::TypeBuilder;

void TextGroup::Describe(TypeBuilder<TextGroup>& type) {
  // The quoted names are independent of the C++ ones, so renaming a method leaves its registered
  // name unchanged. Each property pairs a getter with its setter, and the two must stay matched.
  type.Base<SBehaviour>()
      .Field("texts", &TextGroup::texts)
      .Property("text", &TextGroup::text, &TextGroup::SetText)
      .Property("font", &TextGroup::font, &TextGroup::SetFont)
      .Property("fontSize", &TextGroup::fontSize, &TextGroup::SetFontSize)
      .Property("fontStyle", &TextGroup::fontStyle, &TextGroup::SetFontStyle)
      .Property("lineSpacing", &TextGroup::lineSpacing, &TextGroup::SetLineSpacing)
      .Property("supportRichText", &TextGroup::supportRichText, &TextGroup::SetSupportRichText)
      .Property("alignment", &TextGroup::alignment, &TextGroup::SetAlignment)
      .Property("alignByGeometry", &TextGroup::alignByGeometry, &TextGroup::SetAlignByGeometry)
      .Property("horizontalOverflow", &TextGroup::horizontalOverflow,
                &TextGroup::SetHorizontalOverflow)
      .Property("verticalOverflow", &TextGroup::verticalOverflow, &TextGroup::SetVerticalOverflow)
      .Property("resizeTextForBestFit", &TextGroup::resizeTextForBestFit,
                &TextGroup::SetResizeTextForBestFit)
      .Property("resizeTextMinSize", &TextGroup::resizeTextMinSize,
                &TextGroup::SetResizeTextMinSize)
      .Property("resizeTextMaxSize", &TextGroup::resizeTextMaxSize,
                &TextGroup::SetResizeTextMaxSize);
}

}  // namespace ZAvedureve
