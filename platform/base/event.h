#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace detail {

/// The handlers of one event. Every change makes a new list, so raising needs no lock while it
/// runs.
class HandlerList {
 public:
  struct Handler {
    std::atomic<bool> cancelled = false;
  };
  using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Handler>>>;

  /// Null when there is no handler.
  Snapshot Handlers() const;
  void Add(std::shared_ptr<Handler> handler);
  void Remove(const Handler& handler);

 private:
  mutable std::mutex mutex_;
  Snapshot handlers_;
};

}  // namespace detail

/// Names one handler of an event. It may outlive the event, and dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;

  /// Removes the handler: a raise that has not reached it yet leaves it out. Any thread.
  void Cancel();

 private:
  template <class...>
  friend class Event;

  std::weak_ptr<detail::HandlerList> list_;
  std::weak_ptr<detail::HandlerList::Handler> handler_;
};

/// A subscription that is cancelled when it is replaced or destroyed.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription subscription) : subscription_(std::move(subscription)) {}
  ScopedSubscription(ScopedSubscription&&) noexcept = default;
  ScopedSubscription& operator=(ScopedSubscription other) noexcept {
    std::swap(subscription_, other.subscription_);
    return *this;
  }
  ~ScopedSubscription() { Cancel(); }

  void Cancel() { subscription_.Cancel(); }

 private:
  Subscription subscription_;
};

/// A multicast event. Every operation is safe on any thread and from inside a handler.
template <class... Arguments>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// An empty function is ignored. A handler added during a raise hears the next one.
  Subscription Subscribe(std::function<void(Arguments...)> function) {
    if (!function) return {};
    auto handler = std::make_shared<Handler>();
    handler->function = std::move(function);
    Subscription subscription;
    subscription.list_ = list_;
    subscription.handler_ = handler;
    list_->Add(std::move(handler));
    return subscription;
  }

  /// Calls the handlers in the order of subscription. An error from one leaves out the rest and
  /// goes on to the caller.
  void Raise(Arguments... arguments) const {
    const auto handlers = list_->Handlers();
    if (!handlers) return;
    for (const auto& handler : *handlers) {
      if (!handler->cancelled) static_cast<const Handler&>(*handler).function(arguments...);
    }
  }

  bool HasSubscribers() const { return list_->Handlers() != nullptr; }

 private:
  struct Handler : detail::HandlerList::Handler {
    std::function<void(Arguments...)> function;
  };

  const std::shared_ptr<detail::HandlerList> list_ = std::make_shared<detail::HandlerList>();
};

}  // namespace platform
