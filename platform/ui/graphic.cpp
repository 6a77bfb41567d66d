#include "platform/ui/graphic.h"

namespace platform {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<ScriptComponent>().Setting("color", &Graphic::GetColor, &Graphic::SetColor);
}

}  // namespace platform
