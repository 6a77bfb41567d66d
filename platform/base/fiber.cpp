/*
 * Runs a chain of nested coroutines, in which a child must end before its parent is resumed.
 */
#include "platform/base/fiber.h"

namespace platform {

Fiber::~Fiber() {
  if (!coroutine_) return;
  // The child may refer to its parent's variables, so it goes first.
  coroutine_.promise().child = {};
  coroutine_.destroy();
}

const Wait* Fiber::Step(const bool& stopped) {
  while (coroutine_ && !coroutine_.done() && !stopped) {
    promise_type& self = coroutine_.promise();
    if (self.child) {
      if (const Wait* wait = self.child.Step(stopped)) return wait;
      self.child = {};
      continue;
    }
    coroutine_.resume();
    if (self.error) std::rethrow_exception(self.error);
    // A suspension without a child is a yielded wait; with one, the loop goes round and steps into
    // the child at once.
    if (!coroutine_.done() && !self.child) return &self.wait;
  }
  return nullptr;
}

Fiber Fiber::promise_type::get_return_object() {
  Fiber fiber;
  fiber.coroutine_ = std::coroutine_handle<promise_type>::from_promise(*this);
  return fiber;
}

}  // namespace platform
