#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/base/event.h"
#include "platform/base/scope_exit.h"

namespace ZAvedureve {

template <class Signature>
class TweenEvent;

/// The handlers of one of a tween's moments: the one that a setter gave, which costs no allocation,
/// and then the subscribers. They are all dropped when the tween's state is reused.
template <class Result, class... Arguments>
class TweenEvent<Result(Arguments...)> {
 public:
  using Handler = std::function<Result(Arguments...)>;

  /// Any thread.
  platform::Subscription Subscribe(Handler handler) {
    if (!handler) return {};
    const std::lock_guard lock(mutex_);
    if (!subscribers_) subscribers_ = std::make_shared<Subscribers>();
    hasSubscribers_ = true;
    return subscribers_->Subscribe(
        [handler = std::move(handler)](Answer& answer, Arguments... arguments) {
          Call(handler, answer, arguments...);
        });
  }

 private:
  friend class STweenState;

  enum class Answer { None, Yes, No };
  using Subscribers = platform::Event<Answer&, Arguments...>;

  /// Drops every other handler. One that is running may do this.
  void Replace(Handler handler) {
    ++replacements_;
    first_.swap(handler);
    if (!hasSubscribers_) return;
    std::shared_ptr<Subscribers> dropped;
    const std::lock_guard lock(mutex_);
    dropped.swap(subscribers_);
    hasSubscribers_ = false;
  }

  /// Gives the answer of the last handler.
  Answer Raise(Arguments... arguments) {
    Answer answer = Answer::None;
    if (first_) CallFirst(answer, arguments...);
    if (const auto subscribers = CurrentSubscribers()) subscribers->Raise(answer, arguments...);
    return answer;
  }

  /// The handler is kept aside while it runs, so that replacing it cannot destroy it.
  void CallFirst(Answer& answer, Arguments... arguments) {
    Handler running = std::exchange(first_, nullptr);
    const platform::ScopeExit putBack([&, before = replacements_] {
      if (replacements_ == before) first_ = std::move(running);
    });
    Call(running, answer, arguments...);
  }

  static void Call(const Handler& handler, Answer& answer, Arguments... arguments) {
    if constexpr (std::is_void_v<Result>) {
      handler(arguments...);
    } else {
      answer = handler(arguments...) ? Answer::Yes : Answer::No;
    }
  }

  std::shared_ptr<Subscribers> CurrentSubscribers() const {
    if (!hasSubscribers_) return nullptr;
    const std::lock_guard lock(mutex_);
    return subscribers_;
  }

  /// One serves all, because few tweens have subscribers.
  static inline std::mutex mutex_;

  Handler first_;
  unsigned replacements_ = 0;
  std::atomic<bool> hasSubscribers_ = false;
  std::shared_ptr<Subscribers> subscribers_;
};

}  // namespace ZAvedureve
