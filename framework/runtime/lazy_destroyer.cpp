/*
 * Collects objects from any thread in a locked list and destroys them in the frame callback of a
 * single component. The list lives outside the component, so objects handed in before one exists
 * wait until it is made.
 */
#include "framework/runtime/lazy_destroyer.h"

#include "framework/core/persistent_object.h"
#include "framework/runtime/fiber_helper.h"
#include "framework/runtime/shared_ref.h"
#include "platform/base/console.h"

namespace ZAvedureve {

using platform::Destroy;
using platform::DestroyImmediate;
using platform::EngineObject;
using platform::Ref;
using platform::RunGuarded;

namespace {

class WaitingList {
 public:
  void Add(Ref<EngineObject> object) {
    const std::lock_guard lock(mutex_);
    objects_.push_back(std::move(object));
  }

  std::vector<Ref<EngineObject>> TakeAll() {
    const std::lock_guard lock(mutex_);
    // Empties the list under the lock but leaves the destroying to the caller, without it. An
    // object whose destruction calls Add would otherwise lock the same mutex twice; now it waits
    // for the next frame.
    return std::exchange(objects_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Ref<EngineObject>> objects_;
};

SharedRef<LazyDestroyer> current;
WaitingList waiting;

void CreateIfMissing() {
  // Several calls to Add may queue this before the first one runs, so it checks again.
  if (!current.Get()) CreatePersistentObject("LazyDestroyer")->AddComponent<LazyDestroyer>();
}

}  // namespace

Ref<LazyDestroyer> LazyDestroyer::main() { return current.Get(); }

void LazyDestroyer::Add(Ref<EngineObject> object) {
  waiting.Add(std::move(object));
  if (!main()) FiberHelper::main()->InvokeMainThread(CreateIfMissing);
}

void LazyDestroyer::OnCreate() {
  if (const Ref<LazyDestroyer> other = main()) DestroyImmediate(other->GetSceneObject());
  current.Set(this);
  GetSceneObject()->KeepAcrossLoads();
}

// Clears the reference only while it still points here, so a newer destroyer stays registered.
void LazyDestroyer::OnDestroy() { current.ClearIf(Ref<LazyDestroyer>(this)); }

void LazyDestroyer::OnFrame() {
  for (const Ref<EngineObject>& object : waiting.TakeAll()) RunGuarded([&] { Destroy(object); });
}

}  // namespace ZAvedureve
