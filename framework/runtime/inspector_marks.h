#pragma once

#include <string>

#include "platform/reflect/type.h"

// Marks for a TypeBuilder, which an editor's inspector reads.

namespace ZAvedureve {

/// A button that calls a method.
struct ButtonAttribute {
  /// Without a label it shows the method's name.
  explicit ButtonAttribute(std::string label = {}, std::string method = {}, bool playOnly = false,
                           int group = 0, bool useRecord = false);

  /// One that is `playOnly` shows only while an engine runs.
  bool shouldDraw() const;
  /// The public method of that name on the object's run-time type, or null.
  const platform::Method* GetMethod(platform::Instance object) const;

  std::string labelName, methodName;
  bool playOnly;
  int space = 0;
  int group;
  /// For the editor to keep the method in.
  mutable const platform::Method* m = nullptr;
  bool useRecord;
};

struct DescriptionAttribute {
  std::string description;
  int order = 0;
};

}  // namespace ZAvedureve
