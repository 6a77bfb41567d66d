#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class EngineObject;

namespace detail {

/// What is left of an engine object for as long as anything refers to it.
struct Anchor {
  void Hold() { holders.fetch_add(1, std::memory_order_relaxed); }
  void Release();
  /// Ends the object's life for every ref; only the first call counts.
  void Die() {
    if (live.exchange(false, std::memory_order_relaxed)) {
      deaths.fetch_add(1, std::memory_order_relaxed);
    }
  }

  /// Of all engine objects, ever.
  static inline std::atomic<std::uint64_t> deaths = 0;

  EngineObject* const object;
  /// The refs, and the object itself unless it is owned by them.
  std::atomic<std::uint32_t> holders = 1;
  std::atomic<bool> live = true;
  bool ownedByRefs = false;
};

Anchor* AnchorOf(const EngineObject& object);

}  // namespace detail

/// How many engine objects have died so far. While it stands still, an object once found live is
/// still live.
inline std::uint64_t DeathCount() { return detail::Anchor::deaths.load(std::memory_order_relaxed); }

/// Spares code that reaches the same object again and again the test of its ref, which reads one
/// more cache line: it vouches for the object while no engine object at all has died since the
/// object was last found live. One holder, on one thread.
class LiveMemo {
 public:
  bool Vouches(const detail::Anchor* anchor) const {
    return anchor == anchor_ && deaths_ == DeathCount();
  }

 private:
  friend class RefBase;

  const detail::Anchor* anchor_ = nullptr;
  /// No count at all, to begin with.
  std::uint64_t deaths_ = UINT64_MAX;
};

/// The part of a Ref that does not depend on its type.
class RefBase {
 public:
  /// True only while the object is live.
  explicit operator bool() const {
    return anchor_ && anchor_->live.load(std::memory_order_relaxed);
  }
  bool IsNull() const { return anchor_ == nullptr; }
  bool IsDestroyed() const { return anchor_ && !*this; }

  /// Identity: a ref to a destroyed object equals only refs to that same object.
  bool operator==(const RefBase& other) const { return anchor_ == other.anchor_; }
  std::size_t Hash() const { return std::hash<const void*>()(anchor_); }

  /// The object's own text, or "null".
  std::string ToString() const;

 protected:
  RefBase() = default;
  explicit RefBase(detail::Anchor* anchor) : anchor_(anchor) {
    if (anchor_) anchor_->Hold();
  }
  RefBase(const RefBase& other) : RefBase(other.anchor_) {}
  RefBase(RefBase&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  ~RefBase() {
    if (anchor_) anchor_->Release();
  }

  [[noreturn]] void ThrowNotLive() const;
  /// Raises as ThrowNotLive does unless the object is live, and then lets `memo` vouch for it.
  void Remember(LiveMemo& memo) const;

  detail::Anchor* anchor_ = nullptr;
};

/// Refers to an engine object, or to an interface of one, and is null, live or destroyed.
///
/// It keeps an asset alive, but never a scene object or a component: scenes own those. Any thread
/// may copy, test and drop a ref; only the frame thread may use a scene's objects through it.
template <class T>
class Ref : public RefBase {
 public:
  using Referent = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object)
      : RefBase(object ? detail::AnchorOf(dynamic_cast<const EngineObject&>(*object)) : nullptr),
        object_(object) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : RefBase(other), object_(other.Get()) {}

  Ref(const Ref&) = default;
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref other) noexcept {
    std::swap(anchor_, other.anchor_);
    std::swap(object_, other.object_);
    return *this;
  }

  /// Null unless the object is live. The memory of a scene object or component lasts to the end of
  /// the frame, whatever happens to it.
  T* Get() const { return *this ? object_ : nullptr; }

  /// Both raise NullReferenceError or DestroyedObjectError.
  T* operator->() const {
    if (!*this) [[unlikely]] {
      ThrowNotLive();
    }
    return object_;
  }
  T& operator*() const { return *operator->(); }
  /// The same, for code that keeps a memo with the ref.
  T& Reach(LiveMemo& memo) const {
    if (!memo.Vouches(anchor_)) [[unlikely]] {
      Remember(memo);
    }
    return *object_;
  }

  /// The same object as another type: null when it is not one, destroyed when it is destroyed.
  template <class Other>
  Ref<Other> As() const {
    Other* other = dynamic_cast<Other*>(Get());
    return other || !*this ? Ref<Other>(anchor_, other) : Ref<Other>();
  }

 private:
  template <class>
  friend class Ref;

  Ref(detail::Anchor* anchor, T* object) : RefBase(anchor), object_(object) {}

  T* object_ = nullptr;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  std::size_t operator()(const platform::Ref<T>& ref) const { return ref.Hash(); }
};
