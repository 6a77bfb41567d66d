/*
 * Checks components that place, turn, shake, colour or re-parent objects. Scenes are loaded from
 * descriptions and frames of chosen length are run, after which positions, rotations, parents and
 * materials are compared. The camera tests share a fixture that has already moved its object from
 * its home to the first main camera.
 */
#include "framework/components/objects/position_layout.h"
#include "kit_test.h"
#include "platform/graphics/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace ZAvedureve {

using platform::Camera;
using platform::Canvas;
using platform::Color;
using platform::Graphic;
using platform::Quaternion;
using platform::Ref;
using platform::Renderer;
using platform::Shader;
using platform::Transform;
using platform::Vector3;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::Near;

class CameraDispatcherTest : public tests::KitTest {
 protected:
  CameraDispatcherTest() {
    Load(R"(
      {"name": "First", "tag": "main", "active": false, "components": [{"type": "Camera"}]},
      {"name": "Second", "tag": "main", "active": false, "components": [{"type": "Camera"}]},
      {"name": "Home", "children": [{"name": "It", "transform": {"localPosition": [1, 2, 3]},
        "components": [{"type": "CameraDispatcher", "localPosition": [0, 0, 5], "disableCheck": true}]}]})");
    it = Get("Home/It");
    // No main camera is active yet, so the object has to wait at home. Once First is on, a single
    // frame moves it there.
    RunFrames(2);
    EXPECT_EQ(it->Parent(), Get("Home"));
    Find("First")->SetActive(true);
    RunFrame();
  }

  Ref<Transform> it;
};

TEST_F(CameraDispatcherTest, FollowsTheMainCameraUntilItsHomeGoes) {
  EXPECT_EQ(it->Parent(), Get("First"));
  Find("First")->SetActive(false);
  Find("Second")->SetActive(true);
  RunFrame();
  EXPECT_EQ(it->Parent(), Get("Second"));
  EXPECT_EQ(it->LocalPosition(), (Vector3{0, 0, 5}));
  // The object now hangs under Second, so destroying Home does not take it along directly. It must
  // notice the loss and go within a frame.
  DestroyImmediate(Find("Home"));
  RunFrame();
  EXPECT_FALSE(it);
}

TEST_F(CameraDispatcherTest, WaitsAtHomeWhileThatIsOff) {
  // Brings the object back from the camera with its original local position, and keeps it there
  // although First is still active.
  Find("Home")->SetActive(false);
  RunFrames(3);
  EXPECT_EQ(it->Parent(), Get("Home"));
  EXPECT_EQ(it->LocalPosition(), (Vector3{1, 2, 3}));
  Find("Home")->SetActive(true);
  RunFrame();
  EXPECT_EQ(it->Parent(), Get("First"));
}

using ObjectsTest = tests::KitTest;

TEST_F(ObjectsTest, ACanvasGoesToTheMainCamera) {
  Load(R"({"name": "Eye", "tag": "main", "components": [{"type": "Camera"}]},
          {"name": "UI", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasToMainCamera"}]})");
  RunFrame();
  EXPECT_EQ(Get<Canvas>("UI")->DrawingCamera(), Get<Camera>("Eye"));
}

TEST_F(ObjectsTest, ChildrenArePlacedOnAGrid) {
  const std::string rows = R"("useLocal": true, "secondLayout": "Y", )";
  // Cells run toward negative x. Relative alignment centres three of them on the parent's x of 10,
  // giving 11, 10 and 9. With firstCount 2, the third cell starts a new row one lower. Dot sorting
  // with firstCount 5 fills a row from its middle outwards, -2, -1, -3, 0, -4, and the sixth cell
  // begins the next row at -2 again.
  const std::pair<std::string, std::vector<Vector3>> kCases[] = {
      {R"("useRelativeAlignment": true)", {{11}, {10}, {9}}},
      {R"("useLocal": true)", {{-0.5f}, {-1.5f}, {-2.5f}}},
      {rows + R"("alignment": "Front_Left_Top", "firstCount": 2)",
       {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}, {0, -2}}},
      {rows + R"("alignment": "None", "firstDotSorting": true)", {{0}, {-1}, {-2}}},
      {rows + R"("alignment": "None", "firstDotSorting": true, "firstCount": 5)",
       {{-2}, {-1}, {-3}, {0}, {-4}, {-2, -1}}},
      // The rows are centred by the number of children.
      {rows +
           R"("alignment": "Front_Cetner_Middle", "useRelativeAlignment": true, "firstCount": 2)",
       {{0.5f, 1}, {-0.5f, 1}, {0.5f, 0}}},
      // A layer that has not been begun is counted too.
      {rows + R"("alignment": "Back", "thirdlLayout": "Z", "firstCount": 1, "secondCount": 2)",
       {{0, 0, 2}, {0, -1, 2}, {0, 0, 1}, {0, -1, 1}}},
  };
  for (const auto& [settings, expected] : kCases) {
    Load(
        R"({"name": "Grid", "transform": {"localPosition": [10, 0, 0]}, "children": [{"name": "Off", "active": false}],
             "components": [{"type": "PositionLayout", "spacing": [1, 1, 1], "useOnlyActive": true, )" +
        settings + "}]}");
    const auto layout = Get<PositionLayout>("Grid");
    // The expected list also sets how many cells are made, so a case needs no separate count.
    for (std::size_t child = 0; child < expected.size(); ++child) NewObject("Cell", layout);
    layout->Reposition();
    std::vector<Vector3> placed;
    // Skips the inactive first child, which the layout must neither move nor leave a gap for.
    for (const Transform* cell : Get("Grid")->Children().subspan(1)) {
      // Cases without useLocal are compared in world space, where the parent's offset of 10 shows.
      placed.push_back(layout->useLocal ? cell->LocalPosition() : cell->Position());
    }
    EXPECT_EQ(placed, expected) << settings;
    EXPECT_EQ(Get("Grid/Off")->LocalPosition(), Vector3());
  }
}

TEST_F(ObjectsTest, SpinnersTurnSmoothlyOrInSteps) {
  Load(R"(
    {"name": "Smooth", "transform": {"localRotation": [0, 10, 0]}, "components": [{"type": "ObjectRotation"}]},
    {"name": "Hand", "components": [{"type": "ObjectRotationDivide", "divideCount": 4, "angle": -90}]},
    {"name": "Stuck", "components": [{"type": "ObjectRotationDivide", "divideCount": 0}]})");
  // A divideCount of 0 is reported at load, and that object then never turns.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Stuck")));
  const auto faces = [](std::string_view name, float heading) {
    return Near(Get(name)->Rotation(), Quaternion::FromEuler({0, heading, 0}), 0.1f);
  };
  RunFrames(3, 0.25);
  // 0.75 s at 90 degrees a second add 67.5 to the starting 10.
  EXPECT_TRUE(faces("Smooth", 77.5f));
  EXPECT_TRUE(faces("Hand", 0));
  // Long enough for two steps, but a frame takes one. The other follows in the next frame, even
  // though that has no length.
  RunFrame(1.5);
  EXPECT_TRUE(faces("Hand", -90));
  RunFrame(0);
  EXPECT_TRUE(faces("Hand", -180));
  EXPECT_TRUE(faces("Stuck", 0));

  // Switching the object off and on returns it to its starting rotation.
  Find("Smooth")->SetActive(false);
  Find("Smooth")->SetActive(true);
  EXPECT_TRUE(faces("Smooth", 10));
}

TEST_F(ObjectsTest, AWiggleGoesBothWaysWithinItsBounds) {
  Load(R"({"name": "It", "components": [{"type": "WigglePosition", "value": [1, 0, 0]}]})");
  Vector3 least, most;
  // Enough frames to swing to both sides. The tolerance accepts extremes between 0.5 and 1, so the
  // motion must be wide but stay within the value of 1.
  for (int frame = 0; frame < 200; ++frame) {
    RunFrame();
    least = Min(least, Get("It")->LocalPosition());
    most = Max(most, Get("It")->LocalPosition());
  }
  EXPECT_TRUE(Near(least, {-0.75f, 0, 0}, 0.25f));
  EXPECT_TRUE(Near(most, {0.75f, 0, 0}, 0.25f));
}

TEST_F(ObjectsTest, ColoursAreSetAtCreationAndSpareASharedMaterial) {
  // Other shares its material with Lit and must stay white, so the component has to colour a copy.
  // Bare has no material and gets an unlit one, while Lit asks for a lit shader.
  LoadScene(R"({"assets": {"shared": {"type": "Material"}}, "objects": [
    {"name": "Image", "rect": {}, "components": [{"type": "Image"}, {"type": "AwakeColor", "color": "#FF0000"}]},
    {"name": "Bare", "components": [{"type": "MeshRenderer"}, {"type": "ColorMaterial", "color": "#FF0000"}]},
    {"name": "Lit", "components": [{"type": "MeshRenderer", "material": "@shared"},
                                   {"type": "ColorMaterial", "color": "#FF0000", "isUnlit": false}]},
    {"name": "Other", "components": [{"type": "MeshRenderer", "material": "@shared"}]}]})");
  constexpr Color kRed{1, 0, 0, 1};
  EXPECT_EQ(Get<Graphic>("Image")->GetColor(), kRed);
  for (const auto& [name, shader] : {std::pair{"Bare", "Unlit/Color"}, {"Lit", "Standard"}}) {
    EXPECT_EQ(Get<Renderer>(name)->material->color, kRed);
    EXPECT_EQ(Get<Renderer>(name)->material->shader, Shader::Find(shader));
  }
  EXPECT_EQ(Get<Renderer>("Other")->material->color, Color::White());
}

}  // namespace
}  // namespace ZAvedureve
