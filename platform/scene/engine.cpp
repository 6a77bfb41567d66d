/*
 * Owns the services of the scene layer and runs them in a fixed order each frame. Passes call
 * behaviours, fibers resume between them, and destroyed objects are collected last. The destructor
 * needs its order too: objects go while services and per-engine states still exist, and the states
 * follow.
 */
#include "platform/scene/engine.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/base/frame_queue.h"
#include "platform/base/scope_exit.h"
#include "platform/scene/fiber_scheduler.h"
#include "platform/scene/input.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_store.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// Runs while `scope_` is being initialized, before this engine registers, so a second engine
// throws before it makes any parts.
Engine& AsTheOnlyOne(Engine& engine) {
  if (Service<Engine>::Find()) throw InvalidOperationError("There is an engine already");
  return engine;
}

}  // namespace

struct Engine::Parts {
  Parts(ApplicationSettings settings, const Clock& clock)
      : scenes(settings.scenes),
        application(std::move(settings)),
        time(clock),
        tasks(FrameQueue::Open(clock)) {}

  // Must stay ahead of `application`: members are initialized in this order, and the settings are
  // moved away there.
  Scenes scenes;
  Application application;
  Time time;
  Input input;
  Screen screen;
  Lifecycle lifecycle;
  FiberScheduler fibers;
  ObjectStore objects;
  std::shared_ptr<FrameQueue> tasks;
};

Engine::Engine(ApplicationSettings settings, const Clock& clock)
    : scope_(AsTheOnlyOne(*this)), parts_(std::make_unique<Parts>(std::move(settings), clock)) {}

Engine::~Engine() {
  Lifecycle::AnnounceQuit();
  // The last callbacks of either scene may still put something into the other.
  for (int round = 0; round < 2; ++round) {
    Scenes::Active().DestroyRoots();
    Scenes::Persistent().DestroyRoots();
  }
  parts_->tasks->Close();
  parts_->objects.Collect();
  while (!states_.empty()) {
    // Newest first, and held until the slot is cleared. A destructor that asks for its own type's
    // state thus gets a new one, which this loop also removes.
    const std::shared_ptr<void> last = std::move(states_.back());
    states_.pop_back();
    std::ranges::replace(slots_, last.get(), nullptr);
  }
}

void Engine::RunFrame() {
  // Throws before `finish` exists, so a nested call leaves the outer frame's flag set.
  if (std::exchange(inFrame_, true)) throw InvalidOperationError("A frame is under way");
  const ScopeExit finish([this] { inFrame_ = false; });
  using Moment = FiberScheduler::Moment;
  Parts& parts = *parts_;

  const int physicsSteps = parts.time.Advance();
  parts.input.BeginFrame();
  RunGuarded([this] { onInput.Raise(); });
  parts.lifecycle.RunPass(Pass::FirstFrame);
  // With zero steps, neither the physics callbacks nor the fibers waiting for them run in this
  // frame.
  for (int step = 0; step < physicsSteps; ++step) {
    parts.lifecycle.RunPass(Pass::PhysicsStep);
    parts.fibers.Resume(Moment::PhysicsStep);
  }
  parts.lifecycle.RunPass(Pass::Frame);
  parts.fibers.Resume(Moment::Frame);
  parts.tasks->RunDue();
  parts.lifecycle.RunPass(Pass::Animation);
  parts.lifecycle.RunPass(Pass::LateFrame);
  RunGuarded([this] { onDraw.Raise(); });
  parts.fibers.Resume(Moment::EndOfFrame);
  parts.objects.Collect();
}

std::size_t Engine::ObjectCount() const { return parts_->objects.Count(); }

std::size_t Engine::NewStateSlot() {
  // Numbers are shared by all engines of the process, so a type keeps its slot when a later engine
  // starts with an empty table.
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void Engine::AddState(std::size_t slot, std::shared_ptr<void> state) {
  // First use of slot 5 in an empty table makes six entries, the others null until their types are
  // used.
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = state.get();
  states_.push_back(std::move(state));
}

}  // namespace platform
