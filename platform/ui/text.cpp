#include "platform/ui/text.h"

namespace platform {

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<Graphic>().Setting("text", &Text::GetText, &Text::SetText);
}

}  // namespace platform
