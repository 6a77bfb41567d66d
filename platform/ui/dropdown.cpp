/*
 * Keeps the chosen index within the options and announces it only when the clamped value differs
 * from the old one.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

namespace platform {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Base<Selectable>()
      .Field("options", &Dropdown::options)
      .Setting("value", &Dropdown::GetValue, &Dropdown::SetValue)
      .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetValue(int index) {
  // Without options this is 0, not -1, which keeps the range valid.
  const int last = std::max(static_cast<int>(options.size()) - 1, 0);
  if (Change(value_, Clamp(index, 0, last))) Announce(onValueChanged, value_);
}

}  // namespace platform
