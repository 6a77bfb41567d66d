/*
 * Drives an engine frame by frame on a clock that moves only when a test advances it, and offers
 * shortcuts to load scenes and to find or create objects. The scene types are registered on
 * construction, before a test can load a scene.
 */
#include "tests/support/engine_test.h"

#include "platform/scene/scenes.h"
#include "platform/scene/types.h"
#include "tests/support/wait_until.h"

namespace tests {

using namespace platform;

EngineTest::EngineTest()
    : engine({"example.tavo.test", folder.Path(), {"First.json", "Second.json"}}, clock) {
  RegisterSceneTypes();
}

EngineTest::EngineTest(ApplicationSettings settings) : engine(std::move(settings), clock) {
  RegisterSceneTypes();
}

void EngineTest::RunFrame(double seconds) {
  clock.Advance(std::chrono::round<Duration>(std::chrono::duration<double>(seconds)));
  engine.RunFrame();
}

void EngineTest::RunFrames(int count, double secondsEach) {
  for (int frame = 0; frame < count; ++frame) RunFrame(secondsEach);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double secondsEach) {
  // Checks before each frame, so a condition that already holds runs none, and again right after
  // it.
  return WaitUntil([&] { return condition() || (RunFrame(secondsEach), condition()); });
}

void EngineTest::LoadScene(std::string_view json) {
  folder.Write("First.json", json);
  Scenes::Load(0);
}

Ref<SceneObject> EngineTest::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const Ref<SceneObject>& root : Scenes::Active().RootObjects()) {
    // Roots may share a name, so a root without the rest of the path does not end the search.
    if (root->Name() != path.substr(0, slash)) continue;
    if (slash == path.npos) return root;
    if (const auto found = root->GetTransform()->Find(path.substr(slash + 1))) {
      return found->GetSceneObject();
    }
  }
  return nullptr;
}

Ref<SceneObject> EngineTest::NewObject(std::string name, const Ref<SceneMember>& parent,
                                       TransformKind kind) {
  Ref<SceneObject> object = SceneObject::Create(std::move(name), kind);
  // Keeps the local pose, so the new object is placed relative to its parent.
  if (parent) object->GetTransform()->SetParent(parent->GetTransform(), Keep::LocalPose);
  return object;
}

}  // namespace tests
