#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/script_component.h"

// For trying out scene data. Neither does anything.

namespace Tavo::Vazodez {

struct TestClass {
  static void Describe(platform::TypeBuilder<TestClass>& type) {
    type.Field("myString", &TestClass::myString)
        .Field("go", &TestClass::go)
        .Field("go_id", &TestClass::go_id)
        .Field("somePosition", &TestClass::somePosition)
        .Field("color", &TestClass::color)
        .Field("myArray", &TestClass::myArray);
  }

  std::string myString;
  platform::Ref<platform::SceneObject> go;
  std::string go_id;
  platform::Vector3 somePosition;
  platform::Color color;
  std::vector<int> myArray{2, 43, 12};
};

class TestCompression final : public platform::ScriptComponent {};

}  // namespace Tavo::Vazodez
