#pragma once

#include <concepts>
#include <cstdint>

#include "framework/core/transform_extension.h"
#include "framework/runtime/s_behaviour.h"
#include "framework/runtime/shared_ref.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve {

enum class SingletoneOption : std::int32_t {
  None = 0,
  Initialized = 1,
  Create = 2,
  Find = 4,
  DisposeCheck = 8,
};

// A singleton derives from these to say what `main` does when there is no instance.

/// Look for an active one in the loaded scenes.
struct ISingletoneFindOpt {};
/// Make one, on a new scene object that is named after the type.
struct ISingletoneCreateOpt {};
/// Changes nothing: a destroyed instance never counts.
struct ISingletoneDisposeCheckOpt {};

template <class T>
class SingletoneSceneObjectBehaviour;

/// A base for a component `T` of which the last one created is `main`. An override of OnCreate or
/// OnDestroy calls this one.
template <class T>
class SingletoneBehaviour : public SBehaviour {
 public:
  /// The instance, or null. Finding and creating are for the frame thread only.
  static platform::Ref<T> main() {
    if constexpr (Has(SingletoneOption::Find)) {
      if (!main_.Get()) main_.Set(platform::Scenes::FindFirst<T>());
    }
    if constexpr (Has(SingletoneOption::Create)) {
      if (!main_.Get()) {
        main_.Set(
            platform::SceneObject::Create(platform::ShortTypeName(typeid(T)))->AddComponent<T>());
      }
    }
    return main_.Get();
  }

  /// Without finding or creating one. Any thread.
  static platform::Ref<T> GetMainDirect() { return main_.Get(); }

 protected:
  void OnCreate() override {
    if (SLogger::IsDebug()) {
      SLog::DebugCtx(this, "SingletoneBehaviour",
                     "SetMain " + TransformExtension::Path(GetTransform()));
    }
    main_.Set(Self());
  }
  void OnDestroy() override { main_.ClearIf(Self()); }

  platform::Ref<T> Self() { return static_cast<T*>(this); }

  static inline SharedRef<T> main_;

 private:
  friend T;
  friend class SingletoneSceneObjectBehaviour<T>;

  SingletoneBehaviour() = default;

  static constexpr bool Has(SingletoneOption option) {
    switch (option) {
      case SingletoneOption::None: return false;
      case SingletoneOption::Initialized: return true;
      case SingletoneOption::Create: return std::derived_from<T, ISingletoneCreateOpt>;
      case SingletoneOption::Find: return std::derived_from<T, ISingletoneFindOpt>;
      case SingletoneOption::DisposeCheck: return std::derived_from<T, ISingletoneDisposeCheckOpt>;
    }
    return false;
  }
};

/// Here the first one wins, and moves to the root of the persistent scene with its local pose. A
/// later one is destroyed at once, with its scene object.
template <class T>
class SingletoneSceneObjectBehaviour : public SingletoneBehaviour<T> {
 protected:
  void OnCreate() override {
    // `main` can find an instance before it has been created.
    if (const platform::Ref<T> first = this->main_.Get(); first && first != this->Self()) {
      OnDestroyInAwake();
      return DestroyImmediate(this->GetSceneObject());
    }
    this->main_.Set(this->Self());
    this->GetTransform()->SetParent(nullptr, platform::Keep::LocalPose);
    this->GetSceneObject()->KeepAcrossLoads();
    OnAwake();
  }

  /// It has won.
  virtual void OnAwake() {}
  /// It has lost, and is about to be destroyed.
  virtual void OnDestroyInAwake() {}

 private:
  friend T;

  SingletoneSceneObjectBehaviour() = default;
};

/// A base for a plain class `T` with one instance, made on first use from any thread.
template <class T>
class Singletone {
 public:
  static T& main() {
    static T instance;
    return instance;
  }

 private:
  friend T;

  Singletone() = default;
};

}  // namespace ZAvedureve
