/*
 * Advances one state machine a frame: the state's clock moves on, at most one open transition is
 * taken, curves are written into their targets by reflection, and the state's behaviours are told.
 * The current state is an index into the public list `states`, and an index past its end means
 * outside the machine.
 */
#include "platform/scene/animator.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// Resolves one name per call and recurses inside the Edit of that member: "localScale.x" edits
// localScale, then x within it.
void Drive(Instance owner, std::string_view path, float value) {
  const std::size_t dot = path.find('.');
  // Without a dot, `dot` is npos and substr takes the whole path.
  const DataMember* member = owner.GetType().FindDataMember(path.substr(0, dot));
  if (!member) {
    throw MemberNotFoundError(Format("{0} has no '{1}' to animate", owner.GetType().Name(), path));
  }
  member->Edit(owner, [&](Instance content) {
    if (dot != path.npos) {
      Drive(content, path.substr(dot + 1), value);
    } else if (bool* flag = content.TryAs<bool>()) {
      *flag = value >= 0.5f;
    } else {
      content.As<float>() = value;
    }
  });
}

}  // namespace

void AnimationStateBehaviour::Describe(TypeBuilder<AnimationStateBehaviour>& type) {
  type.Base<Asset>();
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
  type.Field("target", &AnimationTrack::target)
      .Field("member", &AnimationTrack::member)
      .Field("curve", &AnimationTrack::curve);
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
  type.Field("name", &AnimationState::name)
      .Field("duration", &AnimationState::duration)
      .Field("tracks", &AnimationState::tracks)
      .Field("behaviours", &AnimationState::behaviours);
}

void AnimationTransition::Describe(TypeBuilder<AnimationTransition>& type) {
  type.Field("from", &AnimationTransition::from)
      .Field("to", &AnimationTransition::to)
      .Field("parameter", &AnimationTransition::parameter)
      .Field("value", &AnimationTransition::value)
      .Field("trigger", &AnimationTransition::trigger)
      .Field("atEnd", &AnimationTransition::atEnd);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<Behaviour>()
      .Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetTrigger", &Animator::SetTrigger);
}

int Animator::GetInteger(const std::string& name) const {
  const auto found = integers_.find(name);
  return found == integers_.end() ? 0 : found->second;
}

// The view points into the state's own name, so it must not outlive a change to `states`.
std::string_view Animator::StateName() const {
  return State() ? State()->name : std::string_view();
}

const AnimationState* Animator::State() const {
  return state_ < states.size() ? &states[state_] : nullptr;
}

void Animator::OnAnimate() {
  stateTime_ += Time::Delta();
  // List order decides between open transitions. `tracksEnded_` still holds the last frame's
  // result here, so an atEnd transition opens one frame after the final pose was written.
  const auto open = std::ranges::find_if(transitions, [this](auto& next) { return IsOpen(next); });
  if (open != transitions.end()) Take(*open);
  if (!IsRunning() || !State()) return;

  // Tracks and behaviours may change anything, these lists included, so they are copied first.
  const float duration = State()->duration, time = stateTime_;
  const auto behaviours = State()->behaviours;
  // The old flag is tested while the new one is stored, so the tracks run once more at the end and
  // then rest. With duration 1 and times 0.9, 1.1 and 1.3, the curves are evaluated at 0.9, at 1,
  // and then not at all.
  if (!std::exchange(tracksEnded_, time >= duration)) {
    for (const AnimationTrack& track : std::vector(State()->tracks)) {
      if (!track.target) continue;
      Drive(Instance::Of(*track.target), track.member,
            track.curve.Evaluate(std::min(time, duration)));
    }
  }
  for (const auto& behaviour : behaviours) {
    // The time is not clamped: 1.25 seconds into a state of 0.5 gives 2.5.
    if (behaviour && IsRunning())
      behaviour->OnStateUpdate(*this, duration > 0 ? time / duration : 1);
  }
}

bool Animator::IsOpen(const AnimationTransition& transition) const {
  // Without the test on `to`, a transition from any state whose integer condition stays true would
  // restart its own target every frame.
  const bool leadsFromHere = transition.from.empty()
                                 ? transition.to != StateName() || !transition.trigger.empty()
                                 : transition.from == StateName();
  return leadsFromHere &&
         (transition.parameter.empty() || GetInteger(transition.parameter) == transition.value) &&
         (transition.trigger.empty() || triggers_.contains(transition.trigger)) &&
         (!transition.atEnd || tracksEnded_);
}

void Animator::Take(const AnimationTransition& transition) {
  const auto next = std::ranges::find(states, transition.to, &AnimationState::name);
  if (next == states.end() && !transition.to.empty()) {
    throw KeyNotFoundError(Format("{0} has no state '{1}'", *this, transition.to));
  }
  // Erased only once the target is known to exist, so a throw above leaves the trigger set.
  triggers_.erase(transition.trigger);
  const auto told = State() ? State()->behaviours : decltype(State()->behaviours)();
  // Read before the callbacks, which may change `transitions` and so the object behind this
  // reference.
  const bool leavesMachine = transition.to.empty();
  // Entering comes before the callbacks, so they see the new state, and a restart that they cause
  // is not overwritten.
  Enter(next - states.begin());
  for (const auto& behaviour : told) {
    if (behaviour && IsLive()) behaviour->OnStateExit(*this);
    if (behaviour && IsLive() && leavesMachine) behaviour->OnStateMachineExit(*this);
  }
}

void Animator::Enter(std::size_t state) {
  state_ = state;
  stateTime_ = 0;
  tracksEnded_ = false;
}

}  // namespace platform
