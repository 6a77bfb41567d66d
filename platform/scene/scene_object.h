#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Behaviour;
class Scene;

enum class TransformKind { Plain, Rect };

/// Advice to tools and searches; the engine itself does not read it.
enum class HideFlags { None, HideInHierarchy };

constexpr auto NamesOf(HideFlags) { return ConsecutiveNames("None", "HideInHierarchy"); }

/// A named place in a scene: a transform, and the components that make it something.
class SceneObject final : public SceneMember {
 public:
  static void Describe(TypeBuilder<SceneObject>& type);

  /// A new, active object at the root of the active scene. Its kind of transform is for life.
  static Ref<SceneObject> Create(std::string name = "SceneObject",
                                 TransformKind kind = TransformKind::Plain);

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }

  /// Its own switch.
  bool IsActiveSelf() const { return activeSelf_; }
  /// The callbacks that follow from it have run when it returns.
  void SetActive(bool active);
  /// Whether its own switch and those of all its ancestors are on.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  bool IsBeingDestroyed() const { return dying_; }

  Scene& GetScene() const;
  /// Moves the object's whole tree, from its root, to the persistent scene.
  void KeepAcrossLoads();

  /// On an active object the component is created and enabled before this returns.
  template <std::derived_from<Component> T, class... Arguments>
  Ref<T> AddComponent(Arguments&&... arguments) {
    TypeOf<T>();
    return Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)).template As<T>();
  }
  Ref<Component> AddComponent(const Type& type);

  /// The transform first, then in the order of adding. Any callback may invalidate the span.
  std::span<Component* const> Components() const { return components_; }

  /// Calls the described method of that name on each component that has one which accepts the
  /// arguments, and returns how many did. Errors out of them are logged.
  template <class... Arguments>
  int SendMessage(std::string_view method, const Arguments&... arguments) {
    return Deliver(method, std::array<Instance, sizeof...(Arguments)>{Instance::Of(arguments)...});
  }

  std::string tag;
  HideFlags hideFlags = HideFlags::None;

 private:
  friend class Lifecycle;
  friend class ObjectStore;
  friend class Stage;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}
  static SceneObject& CreateIn(Scene& scene, Transform* parent, std::string name,
                               TransformKind kind);

  Ref<Component> Attach(std::unique_ptr<Component> component);
  int Deliver(std::string_view method, std::span<const Instance> arguments);
  /// Works out IsActiveInHierarchy anew; true when it has changed.
  bool UpdateActivity();

  std::string name_;
  std::vector<Component*> components_;
  std::vector<Behaviour*> behaviours_;
  bool activeSelf_ = true, activeInHierarchy_ = false, dying_ = false;
};

}  // namespace platform
