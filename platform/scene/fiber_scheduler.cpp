/*
 * Steps each fiber once when it starts, then again at the moment of a frame that its wait names.
 * Fiber code runs guarded, and an error ends only that fiber.
 */
#include "platform/scene/fiber_scheduler.h"

#include "platform/base/console.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

using Moment = FiberScheduler::Moment;

bool IsDue(const FiberRun& run, Moment moment) {
  if (std::holds_alternative<PhysicsStepWait>(run.wait)) return moment == Moment::PhysicsStep;
  if (std::holds_alternative<EndOfFrameWait>(run.wait)) return moment == Moment::EndOfFrame;
  // A fiber that began waiting in frame 7 is not resumed by the Frame moment of 7, but by that of
  // 8 at the earliest.
  if (moment != Moment::Frame || run.waitingSinceFrame == Time::FrameCount()) return false;
  if (const auto* timed = std::get_if<TimedWait>(&run.wait)) {
    return Time::HasPassed(run.waitingSinceTime + timed->seconds);
  }
  auto* const* custom = std::get_if<CustomWait*>(&run.wait);
  return !custom || !(*custom)->KeepWaiting();
}

void Step(FiberRun& run) {
  const Wait* wait = run.fiber.Step(run.stopped);
  if (!wait) return run.Stop();
  run.wait = *wait;
  run.waitingSinceFrame = Time::FrameCount();
  run.waitingSinceTime = Time::ExactNow();
}

/// Runs code of the fiber's own, during which the fiber may be stopped but must not be destroyed.
template <class Action>
void Execute(FiberRun& run, Action action) {
  run.executing = true;
  const bool succeeded = RunGuarded(action);
  run.executing = false;
  if (!succeeded || run.stopped) run.Stop();
}

}  // namespace

void FiberRun::Stop() {
  stopped = true;
  // While its code is on the stack only the flag is set; Execute calls Stop again afterwards to
  // destroy the routine.
  if (!executing) fiber = {};
}

void FiberScheduler::Start(const std::shared_ptr<FiberRun>& run) {
  runs_.push_back(run);
  Execute(*run, [&] { Step(*run); });
}

void FiberScheduler::Resume(Moment moment) {
  std::erase_if(runs_, [](const auto& run) { return run->stopped; });
  // The count is fixed because fibers started meanwhile have had their first step. Indexing
  // survives the growth of `runs_`, and entries are erased only before the loop.
  for (std::size_t at = 0, count = runs_.size(); at < count; ++at) {
    FiberRun& run = *runs_[at];
    if (run.stopped) continue;
    Execute(run, [&] {
      if (IsDue(run, moment)) Step(run);
    });
  }
}

}  // namespace platform
