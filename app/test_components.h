#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"
#include "platform/math/color.h"
#include "platform/scene/script_component.h"

// For trying out scene data. Neither does anything.

namespace Tavo::Vazodez {

struct TestClass {
  static void Describe(TypeBuilder<TestClass>& type) {
    type.Field("myString", &TestClass::myString)
        .Field("go", &TestClass::go)
        .Field("go_id", &TestClass::go_id)
        .Field("somePosition", &TestClass::somePosition)
        .Field("color", &TestClass::color)
        .Field("myArray", &TestClass::myArray);
  }

  std::string myString;
  Ref<SceneObject> go;
  std::string go_id;
  Vector3 somePosition;
  Color color;
  std::vector<int> myArray{2, 43, 12};
};

class TestCompression final : public ScriptComponent {};

}  // namespace Tavo::Vazodez
