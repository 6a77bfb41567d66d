#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"

namespace ZAvedureve::UIExtension {

using platform::Ref;
using platform::Text;

/// A label that is not live is an error.
inline void SetTexts(const std::vector<Ref<Text>>& labels, const std::string& text) {
  for (const Ref<Text>& label : labels) label->SetText(text);
}

}  // namespace ZAvedureve::UIExtension
