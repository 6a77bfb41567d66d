/*
 * Registers the UI toolkit's component types, together with the graphics types, in a single call.
 * A new component needs its include here and an entry in the list; bases such as `UiElement` and
 * `TrackControl` stay out of it.
 */
#include "platform/ui/types.h"

#include "platform/graphics/types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_size.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace platform {

void RegisterUiTypes() {
  // Done here so that a caller need not register the graphics types itself.
  RegisterGraphicsTypes();
  RegisterTypes<Canvas, CanvasGroup, SafeArea, Mask, Image, RawImage, Text, HorizontalLayoutGroup,
                VerticalLayoutGroup, LayoutSize, SizeFitter, Button, Toggle, Slider, Scrollbar,
                ScrollRect, InputField, Dropdown>();
}

}  // namespace platform
