/*
 * Reaches scene objects through the root objects of their scenes. AllRoots joins the active scene
 * with the one the marker lives in, while the path search and the mass destruction stay in the
 * active scene.
 */
#include "framework/core/component_helper.h"

#include "framework/core/persistent_object.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve::ComponentHelper {

using platform::Engine;
using platform::HideFlags;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Scenes;
using platform::Transform;

namespace {

struct Marker {
  Ref<SceneObject> object;
};

}  // namespace

Ref<SceneObject> dontDestroyScene() {
  // A reference into the engine's state, so a marker made here is found again by the next call.
  Ref<SceneObject>& marker = Engine::State<Marker>().object;
  if (!marker) marker = CreatePersistentObject("DontDestroyChecker");
  return marker;
}

std::vector<Ref<SceneObject>> AllRoots(HiddenRoots hidden) {
  std::vector<Ref<SceneObject>> roots;
  for (const Scene* scene : {&Scenes::Active(), &dontDestroyScene()->GetScene()}) {
    for (const Ref<SceneObject>& root : scene->RootObjects()) {
      if (hidden == HiddenRoots::Include || root->hideFlags == HideFlags::None) {
        roots.push_back(root);
      }
    }
  }
  return roots;
}

Ref<SceneObject> FindIncludeInactive(std::string_view path) {
  if (path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  for (const Ref<SceneObject>& root : Scenes::Active().RootObjects()) {
    if (slash == path.npos) {
      // Without a slash only the names of roots are compared. For "A/B/C" each root is asked for
      // "B/C", and the first that has it answers; "A" itself is not compared.
      if (root->Name() == path) return root;
    } else if (const Ref<Transform> found = root->GetTransform()->Find(path.substr(slash + 1))) {
      return found->GetSceneObject();
    }
  }
  return nullptr;
}

void DestroyAllSceneObjects(const std::function<bool(const Ref<SceneObject>&)>& callback) {
  for (const Ref<SceneObject>& root : Scenes::Active().RootObjects()) {
    // Destroying one root, or a callback, may end another, so each is tested before the callback
    // sees it.
    if (root && (!callback || callback(root))) DestroyImmediate(root);
  }
}

}  // namespace ZAvedureve::ComponentHelper
