#include "platform/ui/canvas_group.h"

namespace platform {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<Behaviour>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace platform
