/*
 * Gives component tests a fixture that registers the component types, wraps object descriptions
 * into a scene and finds objects by path.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "framework/components/types.h"
#include "platform/scene/rect_transform.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/near.h"

namespace tests {

class KitTest : public EngineTest {
 protected:
  // Must come before a scene is loaded, since scenes refer to components by type name.
  KitTest() { ZAvedureve::RegisterComponentTypes(); }

  // Takes a comma-separated list of objects, which may be empty.
  void Load(const std::string& objects) { LoadScene(R"({"objects": [)" + objects + "]}"); }

  /// Loads these objects under "Canvas", where a unit is a pixel, and runs a frame.
  void Show(const std::string& objects) {
    Load(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [)" +
         objects + "]}");
    RunFrame();
  }

  template <class T = platform::Transform>
  static platform::Ref<T> Get(std::string_view path) {
    // The path must lead to an object, as the result is used unchecked.
    return Find(path)->GetComponent<T>();
  }

  static bool IsOn(std::string_view path) { return Find(path)->IsActiveSelf(); }

  LogCapture log;
};

}  // namespace tests
