#include "platform/base/event.h"

namespace platform {
namespace detail {

using HandlerVector = std::vector<std::shared_ptr<HandlerList::Handler>>;

HandlerList::Snapshot HandlerList::Handlers() const {
  const std::lock_guard lock(mutex_);
  return handlers_;
}

void HandlerList::Add(std::shared_ptr<Handler> handler) {
  const std::lock_guard lock(mutex_);
  HandlerVector next = handlers_ ? *handlers_ : HandlerVector();
  next.push_back(std::move(handler));
  handlers_ = std::make_shared<const HandlerVector>(std::move(next));
}

void HandlerList::Remove(const Handler& handler) {
  const std::lock_guard lock(mutex_);
  if (!handlers_) return;
  HandlerVector next = *handlers_;
  std::erase_if(next, [&](const auto& other) { return other.get() == &handler; });
  handlers_ = next.empty() ? nullptr : std::make_shared<const HandlerVector>(std::move(next));
}

}  // namespace detail

void Subscription::Cancel() {
  // Held here, the handler and what it captured go only after the list's lock is released.
  const auto handler = handler_.lock();
  if (!handler) return;
  // Even when the event has gone: the raise that destroyed it may still be under way.
  handler->cancelled = true;
  if (const auto list = list_.lock()) list->Remove(*handler);
}

}  // namespace platform
