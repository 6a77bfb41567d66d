/*
 * Puts each listed component through a whole life with no settings: loaded, cloned, run, switched
 * off and on, called through its described methods and finally unloaded. This is done once on a
 * plain transform and once on a rect. The table says whether a component may stay quiet or has to
 * log errors when left unconfigured, and a mismatch either way fails. Errors are drained after
 * each stage, so a failure points to the stage that raised it.
 */
#include "kit_test.h"
#include "platform/base/format.h"
#include "platform/scene/clone.h"

namespace tests {
namespace {

using namespace platform;
using testing::IsEmpty;

/// Whether a component with no settings, alone on its object, has something to complain of.
enum class Alone { Quiet, LogsErrors };

/// Calls each method that an event in scene data could name, with default arguments, while the
/// component lasts. Whatever it calls raises a typed error at worst.
void CallEveryMethod(const Ref<Component>& component, const Type* type) {
  // Walks up the base types as well. The type is passed in rather than asked of the component,
  // which may be destroyed by one of its own methods; that is also why it is checked before each
  // call.
  for (; type; type = type->Base()) {
    for (const Method& method : type->Methods()) {
      if (!component) return;
      SCOPED_TRACE(method.Name());
      std::vector<Value> values;
      std::vector<Instance> arguments;
      for (const TypeGetter parameter : method.Parameters()) {
        // Instances are made from the entries in values, so both vectors live until the call is
        // over.
        arguments.push_back(values.emplace_back(parameter()).Get());
      }
      try {
        method.Invoke(Instance::Of(*component), arguments);
        // NOLINTNEXTLINE(bugprone-empty-catch): a typed error is the worst that a method may do.
      } catch (const Error&) {
      } catch (...) {
        // Anything that is not a platform Error fails the test, but the remaining methods are
        // still called.
        ADD_FAILURE() << ErrorText(std::current_exception());
      }
    }
  }
}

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
      {"RadioGroup", Quiet},
      {"RadioItem", Quiet},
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
      {"TextGroup", Quiet},
      {"TextOffset", Quiet},
      {"ToggleHelper", LogsErrors},
      {"TransformTracker", LogsErrors},
      {"UIImageTiled", Quiet},
      {"UISizeTracker", LogsErrors},
      {"WigglePosition", Quiet},
  };
  // The engine's errors reach the console, and the components' own the kit's log.
  const auto takeErrors = [this] {
    // Takes from both places, so the next call sees only later errors. Log lines that do not start
    // with "Error|", such as warnings, are dropped.
    std::vector<std::string> errors = console.TakeErrors();
    for (std::string& line : log.Take()) {
      if (line.starts_with("Error|")) errors.push_back(std::move(line));
    }
    return errors;
  };
  for (const auto& [name, alone] : kComponents) {
    for (const std::string_view transform : {"transform", "rect"}) {
      SCOPED_TRACE(Format("{0} on a {1}", name, transform));
      // Doubled braces are literal ones for Format. The first argument becomes the key "transform"
      // or "rect" and so decides the kind of object.
      Load(Format(R"({{"name": "Camera", "tag": "main", "components": [{{"type": "Camera"}}]}},
                     {{"name": "It", "{0}": {{}}, "components": [{{"type": "{1}"}}]}})",
                  transform, name));
      // The original stays in the scene beside its copy, so errors from either one count.
      const Ref<SceneObject> copy = Clone(Find("It"));
      // The tested component is the last in the list; the name check below would reveal another
      // one in its place.
      const Ref<Component> component = copy->Components().back();
      EXPECT_EQ(component->GetType().Name(), name);
      RunFrames(3);
      copy->SetActive(false);
      copy->SetActive(true);
      RunFrame();
      // Works both ways: a Quiet component may log no error, and one marked LogsErrors must log at
      // least one.
      EXPECT_EQ(takeErrors().empty(), alone == Quiet);

      CallEveryMethod(component, FindType(name));
      RunFrame();
      // Taken for both kinds, though judged only for Quiet ones, so that errors from the calls do
      // not spill into the check after the unloading.
      const std::vector<std::string> errors = takeErrors();
      if (alone == Quiet) {
        EXPECT_THAT(errors, IsEmpty());
      }
      Load("");
      // Even a component marked LogsErrors must go without an error.
      EXPECT_THAT(takeErrors(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace tests
