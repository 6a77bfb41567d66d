#include "platform/scene/ref.h"

#include "platform/base/error.h"
#include "platform/scene/engine_object.h"

namespace platform {

void detail::Anchor::Release() {
  if (holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  if (!ownedByRefs) {
    delete this;
    return;
  }
  // The object takes the anchor back, and releases it for good in its destructor.
  ownedByRefs = false;
  Die();
  holders = 1;
  delete object;
}

std::string RefBase::ToString() const { return *this ? anchor_->object->ToString() : "null"; }

void RefBase::ThrowNotLive() const {
  if (IsNull()) throw NullReferenceError("The reference is null");
  throw DestroyedObjectError("The object has been destroyed");
}

void RefBase::Remember(LiveMemo& memo) const {
  // Counted first: a death on the way leaves the memo out of date, never wrong.
  const std::uint64_t deaths = detail::Anchor::deaths.load(std::memory_order_relaxed);
  if (!*this) ThrowNotLive();
  memo.anchor_ = anchor_;
  memo.deaths_ = deaths;
}

}  // namespace platform
