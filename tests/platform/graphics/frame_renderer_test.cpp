/*
 * Checks when the FrameRenderer draws, in which order, and what its draw lists hold. A recording
 * device notes each surface drawn on, and a canvas source adds one rectangle to the lists. The
 * tests change something, run a frame and compare the notes: a surface is drawn again only if its
 * list, or something the list shows, has changed.
 */
#include "platform/graphics/frame_renderer.h"

#include <gmock/gmock.h>

#include "platform/graphics/render_device.h"
#include "platform/scene/screen.h"
#include "tests/support/engine_test.h"

namespace tests {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes the name of each surface that is drawn on.
struct RecordingDevice : RenderDevice {
  void Present(const DrawList&) override { drawn.emplace_back("screen"); }
  void Draw(const DrawList&, RenderTarget& target) override { drawn.push_back(target.Name()); }
  std::vector<Color32> ReadPixels(RenderTarget&) override { return {}; }

  std::vector<std::string> drawn;
};

/// One rectangle on a canvas of `camera`, or over the screen.
struct OneRectangle : CanvasSource {
  // The renderer keeps a bare pointer to this source, so the destructor has to take it back.
  OneRectangle() { FrameRenderer::Current().SetCanvasSource(this); }
  ~OneRectangle() override { FrameRenderer::Current().SetCanvasSource(nullptr); }

  // Reports a change once and clears the flag, so whoever asks first uses it up.
  bool Refresh() override { return std::exchange(changed, false); }
  void AddCanvases(const Camera* asking, DrawList& list) override {
    // Counted before the camera is compared, so that `visits` shows every time a list was being
    // built, even one without the rectangle.
    ++visits;
    if (asking == camera.Get()) list.AddRectangle(brush, area);
  }

  Ref<Camera> camera;
  Brush brush;
  Rect area{0, 0, 10, 10};
  bool changed = false;
  int visits = 0;
};

class FrameRendererTest : public EngineTest {
 protected:
  std::vector<std::string> DrawnInAFrame() {
    RunFrame();
    // Emptying the notes makes each call report just what was drawn since the one before,
    // including any Render() in between.
    return std::exchange(device.drawn, {});
  }

  static Ref<Camera> NewCamera() { return NewObject("Camera")->AddComponent<Camera>(); }

  static Ref<RenderTarget> NewTarget() {
    const Ref<RenderTarget> target = MakeAsset<RenderTarget>(8, 8);
    target->SetName("target");
    return target;
  }

  static Ref<Mesh> NewTriangleAt(float z) {
    const Ref<SceneObject> object = NewObject("Triangle");
    object->GetTransform()->SetPosition({0, 0, z});
    object->AddComponent<MeshRenderer>();
    const Ref<Mesh> mesh = object->AddComponent<MeshFilter>()->mesh = MakeAsset<Mesh>();
    mesh->positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->triangles = {0, 1, 2};
    return mesh;
  }

  static const DrawList& Shown() { return FrameRenderer::Current().ScreenList(); }

  // Members end in reverse order: the canvas signs off first, then the scope ends, and the device
  // it refers to goes last.
  RecordingDevice device;
  ServiceScope<RenderDevice> deviceScope{device};
  OneRectangle canvas;
};

TEST(DrawListTest, NeighboursWithEqualBrushesShareABatch) {
  const Brush textured{MakeAsset<Texture2D>(1, 1)};
  const Brush clipped{textured.texture, nullptr, Rect{0, 0, 5, 5}};
  DrawList list;
  list.Reset({10, 10});
  for (const Brush& brush : {textured, textured, clipped, textured}) {
    list.AddRectangle(brush, {0, 0, 1, 1});
    // An empty shape must neither open a batch nor part two neighbours.
    list.Add({}, {}, {});
  }

  std::vector<std::pair<int, int>> ranges;
  for (const Batch& batch : list.Batches()) ranges.emplace_back(batch.firstIndex, batch.indexCount);
  // A rectangle has 6 indices. The first two share a brush and fill 0 to 12; the clipped one
  // stands alone at 12. The last equals the first in brush but is no neighbour of it, so it starts
  // a batch at 18.
  EXPECT_THAT(ranges, ElementsAre(std::pair(0, 12), std::pair(12, 6), std::pair(18, 6)));
  // Indices count through the whole list: three rectangles of 4 vertices precede this one, so its
  // corners are 12 to 15.
  EXPECT_THAT(std::vector(list.Indices().begin() + 18, list.Indices().end()),
              ElementsAre(12, 13, 14, 14, 15, 12));
}

TEST_F(FrameRendererTest, TheScreenIsDrawnOnceForEachChangeThatShows) {
  const Ref<Camera> camera = NewCamera();
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(1, 1);
  const Ref<Material> material = MakeAsset<Material>();
  canvas.brush = {.texture = texture, .material = material};
  Ref<Mesh> mesh;

  // The changes build on each other, so their order matters. The texture is altered before it is
  // destroyed, and the mesh has to exist before a vertex or the lens can make a visible
  // difference.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the first frame", [] {}},
      {"a canvas", [&] { canvas.area.x = 1, canvas.changed = true; }},
      {"a texture", [&] { texture->Apply(); }},
      {"a property", [&] { material->SetFloat(Shader::PropertyId("_Size"), 2); }},
      {"a material's colour", [&] { material->color.a = 0.5f; }},
      {"a shader", [&] { material->shader = Shader::Find("Unlit/Color"); }},
      {"a destroyed texture", [&] { DestroyImmediate(texture); }},
      {"the background", [&] { camera->backgroundColor = Color::White(); }},
      {"the screen's size",
       [] {
         Screen::Report({100, 200}, {0, 0, 100, 200});
       }},
      {"a new mesh", [&] { mesh = NewTriangleAt(5); }},
      {"a vertex", [&] { mesh->positions[0].x = -1; }},
      {"the lens", [&] { camera->fieldOfView = 30; }},
      {"a camera that is switched off", [&] { camera->SetEnabled(false); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_THAT(DrawnInAFrame(), ElementsAre("screen")) << what;
    // A second frame without a change must stay silent; otherwise the change would be drawn over
    // and over.
    EXPECT_THAT(DrawnInAFrame(), IsEmpty()) << what;
  }
}

TEST_F(FrameRendererTest, AQuietFrameBuildsNoListAndAChangeThatDoesNotShowDrawsNothing) {
  NewCamera();
  DrawnInAFrame();
  // The first frame had to build its list, so counting starts after it.
  canvas.visits = 0;
  RunFrames(3);
  EXPECT_EQ(canvas.visits, 0);

  NewObject("Unseen")->GetTransform()->SetPosition({1, 2, 3});
  // The canvas claims a change but its rectangle is the same. The list is built again, found equal
  // to the last one and not presented.
  canvas.changed = true;
  EXPECT_THAT(DrawnInAFrame(), IsEmpty());
}

TEST_F(FrameRendererTest, MeshesGoFarToNearUnderTheOverlayAndAFaultyOneCostsOnlyItself) {
  NewCamera();
  NewTriangleAt(2);
  // Three vertices allow the indices 0 to 2, so index 3 drops this mesh, with one error, and
  // leaves the others in place.
  NewTriangleAt(5)->triangles = {0, 1, 3};
  NewTriangleAt(9);
  RunFrame();

  std::vector<float> depths;
  for (const Vertex& vertex : Shown().Vertices()) depths.push_back(vertex.position.z);
  // Farthest first, so nearer meshes cover the ones behind. The four zeros are the corners of the
  // overlay's rectangle, which comes last.
  EXPECT_THAT(depths, ElementsAre(9, 9, 9, 2, 2, 2, 0, 0, 0, 0));
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("vertex that does not exist")));
}

TEST_F(FrameRendererTest, ALaterCameraHidesAnEarlierOneOnlyIfItClears) {
  canvas.camera = NewCamera();
  canvas.camera->backgroundColor = Color::White();
  const Ref<Camera> later = NewCamera();
  RunFrame();
  EXPECT_TRUE(Shown().Batches().empty());

  // Without clearing, the later camera adds to what is there, so the rectangle and the white
  // background of the first one remain.
  later->clears = false;
  RunFrame();
  EXPECT_EQ(Shown().Batches().size(), 1u);
  EXPECT_EQ(Shown().Background(), Color::White());
}

TEST_F(FrameRendererTest, ATargetIsDrawnBeforeTheScreenThatShowsItAndNeverTwiceWithTheSame) {
  const Ref<Camera> camera = NewCamera();
  camera->clears = false;
  // The rectangle shows the very target that the camera fills, so the target has to be ready
  // before the screen.
  canvas.brush.texture = camera->target = NewTarget();
  const Ref<Mesh> mesh = NewTriangleAt(5);
  EXPECT_THAT(DrawnInAFrame(), ElementsAre("target", "screen"));
  camera->Render();
  EXPECT_THAT(DrawnInAFrame(), IsEmpty());

  // The screen's own list stays the same here; it is drawn again because the texture it shows has
  // new contents.
  mesh->positions[0].x = -1;
  EXPECT_THAT(DrawnInAFrame(), ElementsAre("target", "screen"));
}

TEST_F(FrameRendererTest, RenderingOnDemandNeedsNoRunningCameraAndHidesNoChangeFromTheFrame) {
  const Ref<Camera> camera = NewCamera();
  camera->target = NewTarget();
  camera->SetEnabled(false);
  EXPECT_THAT(DrawnInAFrame(), ElementsAre("screen"));

  canvas.area.x = 1;
  canvas.changed = true;
  // Rendering on demand may use up the canvas's flag, yet the frame after it must still notice the
  // moved rectangle. "target" comes from this call and "screen" from the frame.
  camera->Render();
  EXPECT_THAT(DrawnInAFrame(), ElementsAre("target", "screen"));
}

TEST_F(FrameRendererTest, ATextureThatIsNoLongerShownIsLetGo) {
  canvas.brush.texture = MakeAsset<Texture2D>(1, 1);
  // A weak pointer watches the texture without keeping it alive, so it expires only once the
  // renderer's lists have let go as well.
  const std::weak_ptr<const void> texture = canvas.brush.texture->Identity();
  RunFrame();
  canvas.brush = {};
  canvas.changed = true;
  RunFrame();
  EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace tests
