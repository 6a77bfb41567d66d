#pragma once

#include <functional>
#include <type_traits>

#include "platform/base/fiber.h"
#include "platform/base/task.h"

namespace CVA::TaskExtension {

/// The callback's task, or a completed one when there is no callback.
template <class Argument>
platform::Task<> TryInvoke(const std::function<platform::Task<>(Argument)>& task,
                           std::type_identity_t<Argument> val) {
  if (task) return task(std::move(val));
  platform::TaskSource<> nothing;
  nothing.SetResult();
  return nothing.GetTask();
}

/// Ends once the task has finished, successfully or not.
template <class T>
platform::Fiber WaitForTask(platform::Task<T> task) {
  while (!task.IsCompleted()) co_yield platform::NextFrame();
}

}  // namespace CVA::TaskExtension
