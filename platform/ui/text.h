#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace platform {

class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& type);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace platform
