#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"

namespace ZAvedureve::UIExtension {

/// A label that is not live is an error.
inline void SetTexts(const std::vector<platform::Ref<platform::Text>>& labels,
                     const std::string& text) {
  for (const platform::Ref<platform::Text>& label : labels) label->SetText(text);
}

}  // namespace ZAvedureve::UIExtension
