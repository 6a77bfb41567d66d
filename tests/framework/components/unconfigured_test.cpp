#include "kit_test.h"
#include "platform/base/format.h"
#include "platform/scene/clone.h"

namespace tests {
namespace {

using namespace platform;

/// Whether a component with no settings, alone on its object, has something to complain of.
enum class Alone { Quiet, LogsErrors };

TEST_F(KitTest, EveryComponentIsLoadedClonedAndRunWithoutSettings) {
  using enum Alone;
  const std::pair<std::string_view, Alone> kComponents[] = {
      {"ActiveDelegation", Quiet},
      {"ActiveDelegator", Quiet},
      {"ActiveEvent", Quiet},
      {"AwakeColor", LogsErrors},
      {"Billboard", Quiet},
      {"CameraDispatcher", Quiet},
      {"CameraPositionTracker", Quiet},
      {"CanvasToMainCamera", LogsErrors},
      {"ColorMaterial", Quiet},
      {"DelayAction", Quiet},
      {"DelayActive", Quiet},
      {"DeleteOnPlay", Quiet},
      {"DisableOnPlay", Quiet},
      {"EnableWith", Quiet},
      {"ListScrollbarBottomEffector", LogsErrors},
      {"ListScrollbarExtension", LogsErrors},
      {"LookAtCamera", Quiet},
      {"LookAtCameraAndScale", Quiet},
      {"LookAtTransform", LogsErrors},
      {"MoveTransform", Quiet},
      {"MultiClickTrigger", Quiet},
      {"ObjectRotation", Quiet},
      {"ObjectRotationDivide", Quiet},
      {"PerformedOutline", Quiet},
      {"PositionLayout", Quiet},
      {"PositionTracker", LogsErrors},
      {"QuadFiller", LogsErrors},
      {"RectDummy", Quiet},
      {"RendererBreakOnBuild", Quiet},
      {"RotationTracker", LogsErrors},
      {"ScaleButton", Quiet},
      {"SceneObjectHelper", Quiet},
      {"SceneObjectKey", Quiet},
      {"SceneObjectKeyPool", Quiet},
      {"SceneObjectKeyReleaseDelay", Quiet},
      {"SceneObjectPool", LogsErrors},
      {"ScrollBarMoveHelper", Quiet},
      {"ScrollRectCenterSelector", LogsErrors},
      {"TextOffset", Quiet},
      {"ToggleHelper", LogsErrors},
      {"TransformTracker", LogsErrors},
      {"UIImageTiled", Quiet},
      {"UISizeTracker", LogsErrors},
      {"WigglePosition", Quiet},
  };
  for (const auto& [name, alone] : kComponents) {
    for (const std::string_view transform : {"transform", "rect"}) {
      SCOPED_TRACE(Format("{0} on a {1}", name, transform));
      Load(Format(R"({{"name": "Camera", "tag": "main", "components": [{{"type": "Camera"}}]}},
                     {{"name": "It", "{0}": {{}}, "components": [{{"type": "{1}"}}]}})",
                  transform, name));
      const Ref<SceneObject> copy = Clone(Find("It"));
      const Ref<Component> component = copy->Components().back();
      EXPECT_EQ(component->GetType().Name(), name);
      RunFrames(3);
      copy->SetActive(false);
      copy->SetActive(true);
      RunFrame();
      EXPECT_EQ(console.TakeErrors().empty(), alone == Quiet);

      // Whatever an event can call raises a typed error at worst.
      for (const Type* type = FindType(name); component && type; type = type->Base()) {
        for (const Method& method : type->Methods()) copy->SendMessage(method.Name());
      }
      RunFrame();
      Load("");
      console.TakeErrors();
    }
  }
}

}  // namespace
}  // namespace tests
