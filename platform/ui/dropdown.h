#pragma once

#include <string>
#include <vector>

#include "platform/ui/selectable.h"

namespace platform {

/// Holds a choice among options, for scene data and tweens. It opens no list.
class Dropdown : public Selectable {
 public:
  static void Describe(TypeBuilder<Dropdown>& type);

  /// The index of the selected option. Setting clamps it to the options that there are.
  int GetValue() const { return value_; }
  void SetValue(int index);

  std::vector<std::string> options;
  SceneEvent<int> onValueChanged;

 private:
  int value_ = 0;
};

}  // namespace platform
