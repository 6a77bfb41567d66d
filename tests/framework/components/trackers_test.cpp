/*
 * Checks when trackers run and what pose or size they write. The first tests use a tracker that
 * only notes its name, so the order and number of runs over some frames can be read as a string.
 * The later ones load a scene around a real tracker, run a frame and compare its transform with
 * values worked out by hand. Chains, run limits and enabling belong to the shared base class, so
 * the noting tracker is enough to cover them.
 */
#include "framework/components/trackers/facing_trackers.h"
#include "framework/components/trackers/following_trackers.h"
#include "kit_test.h"

namespace ZAvedureve {

using platform::Quaternion;
using platform::RectTransform;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::TransformKind;
using platform::Vector2;
using platform::Vector3;

namespace {

using tests::Near;

/// Notes its name whenever it runs.
class NotingTracker : public AbsTracker {
 public:
  // Must point to a string before the first frame runs, because OnReposition writes through it.
  std::string* notes = nullptr;

 private:
  void OnReposition() override { *notes += Name(); }
};

class TrackerTest : public tests::KitTest {
 protected:
  Ref<NotingTracker> NewTracker(const std::string& name) {
    Ref<NotingTracker> tracker = NewObject(name)->AddComponent<NotingTracker>();
    tracker->notes = &notes_;
    return tracker;
  }

  // Empties the notes as it returns them, so that each call covers just its own frames.
  std::string NotesOfFrames(int count) {
    RunFrames(count);
    return std::exchange(notes_, {});
  }

 private:
  std::string notes_;
};

TEST_F(TrackerTest, AChainRunsInItsOwnOrder) {
  // Created as c, a, b, so that the order a, b, c can come from nothing but the chain. A link may
  // name a scene object as well as a component.
  const auto c = NewTracker("c"), a = NewTracker("a"), b = NewTracker("b");
  a->_next = b->GetSceneObject();
  b->_next = c;
  EXPECT_EQ(NotesOfFrames(2), "abcabc");
  // Trackers that follow another are switched off, so they run through the chain and not a second
  // time on their own.
  EXPECT_FALSE(b->IsEnabled() || c->IsEnabled());
  DestroyImmediate(c);
  EXPECT_EQ(NotesOfFrames(1), "ab");
}

TEST_F(TrackerTest, ARingEndsAndTheFrameCheckSparesASecondRun) {
  const auto a = NewTracker("a"), b = NewTracker("b");
  a->_next = b;
  b->_next = a;
  a->_disableToNext = b->_disableToNext = false;
  // Both stay enabled and each starts the ring: a runs a, b and then b runs b, a. A round ends on
  // reaching a tracker that is already running in it.
  EXPECT_EQ(NotesOfFrames(1), "abba");
  // Having run for a in this frame, b now skips its own turn and does not start its chain again.
  b->_checkFrameCount = true;
  EXPECT_EQ(NotesOfFrames(2), "abab");
}

TEST_F(TrackerTest, ARingDoesNotDisableAllOfItself) {
  const auto a = NewTracker("a"), b = NewTracker("b"), c = NewTracker("c");
  a->_next = b;
  b->_next = c;
  c->_next = a;
  // If the link from c back to a switched a off as well, nothing would be left to start the second
  // round.
  EXPECT_EQ(NotesOfFrames(2), "abcabc");
}

TEST_F(TrackerTest, ALimitIsForLifeButOnceIsForEachEnabling) {
  const auto tracker = NewTracker("a");
  tracker->_updateLimit = 3;
  EXPECT_EQ(NotesOfFrames(5), "aaa");
  // The three runs are used up, so enabling again gives none. With _once set, each enabling still
  // gives exactly one run, whatever the limit has counted.
  for (const bool once : {false, true, true}) {
    tracker->_once = once;
    tracker->SetEnabled(false);
    tracker->SetEnabled(true);
    EXPECT_EQ(NotesOfFrames(2), once ? "a" : "");
  }
}

TEST_F(TrackerTest, EachKindTakesItsPose) {
  struct Case {
    // Inserted right after the "type" key of the component, so it begins with the quoted type name
    // and continues with further members.
    std::string settings;
    Vector3 position, angles, scale = Vector3::One();
  };
  // It starts at (0, 0, 1), turned 90 degrees by its parent. The camera is 45 degrees above it,
  // towards -x; the target is straight behind it.
  const Vector3 start{0, 0, 1}, turned{0, 90, 0};
  // With _useLocal the target's (0, 0, -4) counts as a place under the parent, whose turn makes it
  // (-4, 0, 0) before (0, 0, 1) is added. TransformTracker turns _offsetPos by the target's
  // rotation and _offsetRot together: 180 + 90 = 270 degrees send (0, 0, 1) to (-1, 0, 0). For the
  // camera, useOnlyHeading turns (0, 0, 2) into (2, 0, 0), while the full rotation, with its pitch
  // of 30, gives (1.732, -1, 0).
  const Case kCases[] = {
      {R"("PositionTracker", "_target": "#t", "_offset": [1, 5, 5], "_trackY": false, "_trackZ": false)",
       {1, 0, 1},
       turned},
      {R"("PositionTracker", "_target": "#t", "_useLocal": true)", {-4, 0, 1}, turned},
      {R"("RotationTracker", "_target": "#t", "_offset": [10, 0, 0])", start, {10, 180, 0}},
      {R"("TransformTracker", "_target": "#t", "_offsetPos": [1, 1, 1], "_trackPosY": false,
          "_offsetRot": [0, 30, 0], "_trackRotY": false, "_trackScaleX": false)",
       {-1, 0, -5},
       {0, 180, 0},
       {1, 3, 4}},
      {R"("TransformTracker", "_target": "#t", "_offsetPos": [0, 0, 1], "_offsetRot": [0, 90, 0])",
       {-1, 0, -4},
       {0, 270, 0},
       {2, 3, 4}},
      {R"("CameraPositionTracker", "localPosition": [0, 0, 2], "useRotation": false)",
       {-3, 3, 3},
       turned},
      {R"("CameraPositionTracker", "localPosition": [0, 0, 2], "useOnlyHeading": true,
          "rotationOffset": [0, 5, 0])",
       {-1, 3, 1},
       {0, 95, 0}},
      {R"("CameraPositionTracker", "localPosition": [0, 0, 2])", {-1.268f, 2, 1}, {30, 90, 0}},
      {R"("Billboard", "offset": [0, 0, 10])", start, {45, 90, 10}},
      {R"("LookAtCamera")", start, {-45, 270, 0}},
      {R"("LookAtCamera", "useLocal": true)", start, {-45, 270, 0}},
      {R"("LookAtCamera", "onlyY": true, "_offset": [0, 10, 0])", start, {0, 280, 0}},
      {R"("LookAtCamera", "onlyY": true, "useLocal": true)", start, {0, 270, 0}},
      {R"("LookAtCamera", "use2D": true)", start, {30, 90, 0}},
      {R"("LookAtCamera", "use2D": true, "useLocal": true)", start, {30, 180, 0}},
      {R"("LookAtCameraAndScale")", start, {-45, 270, 0}, Vector3::One() * 4.2426f},
      {R"("LookAtCameraAndScale", "_scale": 0.001, "_minScale": 0.5)",
       start,
       {-45, 270, 0},
       Vector3::One() / 2},
      {R"("LookAtTransform", "_target": "#t")", start, {0, 180, 0}},
  };
  // Billboard looks along the line from the camera, LookAtCamera back along it, hence (45, 90)
  // against (-45, 270). With use2D the camera's own rotation is taken instead.
  // LookAtCameraAndScale uses the distance, the root of 3 * 3 + 3 * 3, about 4.2426; times 0.001
  // that falls below _minScale and becomes 0.5.
  for (const Case& next : kCases) {
    SCOPED_TRACE(next.settings);
    Load(R"(
      {"tag": "main", "transform": {"localPosition": [-3, 3, 1], "localRotation": [30, 90, 0]},
       "components": [{"type": "Camera"}]},
      {"id": "t", "transform": {"localPosition": [0, 0, -4], "localRotation": [0, 180, 0], "localScale": [2, 3, 4]}},
      {"name": "Parent", "transform": {"localPosition": [0, 0, 1], "localRotation": [0, 90, 0]},
       "children": [{"name": "It", "components": [{"type": )" +
         next.settings + "}]}]}");
    RunFrame();
    const Ref<Transform> it = Get("Parent/It");
    EXPECT_TRUE(Near(it->Position(), next.position));
    EXPECT_TRUE(Near(it->Rotation(), Quaternion::FromEuler(next.angles), 0.1f));
    EXPECT_TRUE(Near(it->LocalScale(), next.scale));
  }
}

TEST_F(TrackerTest, ACameraOfItsOwnIsFacedOnlyWhileThereIsAMainOne) {
  Load(
      R"({"id": "eye", "transform": {"localPosition": [5, 0, 0]}, "components": [{"type": "Camera"}]},
          {"name": "Main", "tag": "main", "active": false, "components": [{"type": "Camera"}]},
          {"name": "It", "components": [{"type": "LookAtCamera", "_target": "#eye"}]})");
  RunFrame();
  EXPECT_TRUE(Near(Get("It")->Rotation(), {}));
  // Main stands at the origin together with It, so a turn of 90 degrees towards +x can come only
  // from the eye.
  Find("Main")->SetActive(true);
  RunFrame();
  EXPECT_TRUE(Near(Get("It")->EulerAngles(), {0, 90, 0}));
}

TEST_F(TrackerTest, AResetFitsTheSettingsToAUiElement) {
  for (const TransformKind kind : {TransformKind::Plain, TransformKind::Rect}) {
    const bool isUi = kind == TransformKind::Rect;
    const Ref<SceneObject> object = SceneObject::Create("It", kind);
    const auto facing = object->AddComponent<LookAtCamera>();
    const auto scaling = object->AddComponent<LookAtCameraAndScale>();
    facing->OnReset();
    scaling->OnReset();
    EXPECT_EQ(facing->use2D, isUi);
    EXPECT_EQ(scaling->_offset.y, isUi ? 180 : 0);
    EXPECT_EQ(scaling->_scale, isUi ? 0.001f : 1);
  }
}

TEST_F(TrackerTest, ASizeIsWrittenOnlyWhenTheTargetsChanges) {
  Load(R"({"name": "Model", "id": "model", "rect": {"sizeDelta": [30, 40]}},
          {"name": "It", "rect": {}, "components": [
            {"type": "UISizeTracker", "_target": "#model", "padding": [5, 5], "enableHeight": false}]})");
  const auto it = Get<RectTransform>("It");
  RunFrame();
  // The width is 30 + 5. The height keeps the 100 of an empty rect, because enableHeight is off.
  EXPECT_EQ(it->GetRect().Size(), (Vector2{35, 100}));
  // The target has not changed, so this foreign width must survive the next frame; only the
  // target's new 50 brings 50 + 5.
  it->SetSizeDelta({1, 1});
  RunFrame();
  EXPECT_EQ(it->GetRect().width, 1);
  Get<RectTransform>("Model")->SetSizeDelta({50, 40});
  RunFrame();
  EXPECT_EQ(it->GetRect().width, 55);
}

}  // namespace
}  // namespace ZAvedureve
