/*
 * Collects host reports in one buffer and turns them into the view of the next frame, which then
 * stays fixed.
 */
#include "platform/scene/input.h"

namespace platform {

void Input::BeginFrame() {
  current_ = reported_;
  // Only `held` carries over, so a press sets `wentDown` for a single frame.
  for (KeyState& state : reported_) state = {.held = state.held};
  // Swapping hands over the events and reuses the old storage.
  pointer_.swap(reportedPointer_);
  reportedPointer_.clear();
}

void Input::ReportPointer(const PointerInput& input) {
  Service<Input>::Get().reportedPointer_.push_back(input);
}

const Input::KeyState& Input::Current(Key key) {
  return Service<Input>::Get().current_.at(static_cast<std::size_t>(key));
}

void Input::Report(Key key, bool held) {
  KeyState& state = Service<Input>::Get().reported_.at(static_cast<std::size_t>(key));
  if (state.held == held) return;
  state.held = held;
  (held ? state.wentDown : state.wentUp) = true;
}

}  // namespace platform
