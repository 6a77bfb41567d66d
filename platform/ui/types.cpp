#include "platform/ui/types.h"

#include "platform/graphics/types.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace platform {

void RegisterUiTypes() {
  RegisterGraphicsTypes();
  RegisterTypes<CanvasGroup, Text>();
}

}  // namespace platform
