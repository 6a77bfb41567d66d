#pragma once

#include <string>

#include <gmock/gmock.h>

#include "platform/graphics/frame_renderer.h"
#include "platform/ui/geometry.h"
#include "platform/ui/types.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tests {

/// Scenes of one canvas on a screen of 405 x 720 pixels.
class UiTest : public EngineTest {
 protected:
  UiTest() { platform::RegisterUiTypes(); }

  /// Loads these objects under the canvas, whose reference size is the screen's, and runs a frame.
  void Show(const std::string& objects) {
    LoadScene(R"({"objects": [{"name": "Canvas", "rect": {},
                  "components": [{"type": "Canvas", "referenceSize": [405, 720]}], "children": [)" +
              objects + "]}]}");
    RunFrame();
  }

  /// By its object's path below the canvas.
  template <class T = platform::RectTransform>
  static platform::Ref<T> Get(const std::string& path) {
    return Find("Canvas/" + path)->GetComponent<T>();
  }

  static const platform::DrawList& Drawn() {
    return platform::FrameRenderer::Current().ScreenList();
  }
};

inline testing::AssertionResult Near(const platform::Rect& actual, const platform::Rect& expected) {
  if (Near(actual.Min(), expected.Min(), 0.01f) && Near(actual.Max(), expected.Max(), 0.01f)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

/// The box around the positions of some vertices, or around their texture coordinates.
template <class Member = platform::Vector3>
platform::Rect BoxOf(std::span<const platform::Vertex> vertices,
                     Member platform::Vertex::*member = &platform::Vertex::position) {
  platform::Vector2 min{1e9f, 1e9f}, max = -min;
  for (const platform::Vertex& vertex : vertices) {
    const platform::Vector2 point{(vertex.*member).x, (vertex.*member).y};
    min = Min(min, point);
    max = Max(max, point);
  }
  return platform::Rect::FromCorners(min, max);
}

}  // namespace tests
