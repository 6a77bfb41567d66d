/*
 * Ties a key to one tween by its play ID: a key made at ID 7 goes stale once the state reads 8.
 */
#include "framework/tween/s_tween_ck.h"

#include "framework/tween/s_tween.h"

namespace ZAvedureve {

STweenCK::STweenCK(STweenState* state) : state_(state), beginPlayId_(state ? state->_playId : 0) {}

STweenState& STweenCK::State() const { return IsPlaying() ? *state_ : STween::DUMMY(); }

bool STweenCK::IsPlaying() const {
  return state_ && state_->_playId == beginPlayId_ && !state_->_isDummy;
}

void STweenCK::Stop(bool callOnComplete) const {
  if (IsPlaying()) state_->Stop(callOnComplete);
}

}  // namespace ZAvedureve
