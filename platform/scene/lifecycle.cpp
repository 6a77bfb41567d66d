/*
 * Turns switches such as active, enabled and dying into callbacks, and keeps a roster of running
 * behaviours for each pass. A change goes through Refresh, which creates a behaviour when due,
 * flips its running state, updates the rosters and then calls OnEnable or OnDisable; RunPass later
 * walks one roster. Subtree changes and notices first gather behaviours on the shared stack
 * `affected_`, then handle them one by one. Callbacks may re-enter this code, so the running state
 * and the rosters are written before OnEnable or OnDisable is called.
 */
#include "platform/scene/lifecycle.h"

#include "platform/base/console.h"
#include "platform/scene/scenes.h"

namespace platform {

void Lifecycle::RunPass(Pass pass) {
  // Indexed by the value of the pass, so the entries must stand in the order of its enumerators.
  static constexpr std::array<void (Behaviour::*)(), kPassCount> kCallbacks = {
      &Behaviour::OnFirstFrame, &Behaviour::OnPhysicsStep, &Behaviour::OnFrame,
      &Behaviour::OnAnimate, &Behaviour::OnLateFrame};
  const auto index = static_cast<std::size_t>(pass);
  CloseGaps(index);

  // Newcomers wait for the next run, except that what a first-frame callback enables starts too.
  const std::vector<Behaviour*>& members = rosters_[index].members;
  const std::size_t count = members.size();
  // Goes by position, since a callback may add members and move the storage. If the third of 3
  // members enables a fourth, OnFrame still runs for 3, while the first-frame pass reads the size
  // anew and reaches the fourth.
  for (std::size_t at = 0; at < (pass == Pass::FirstFrame ? members.size() : count); ++at) {
    Behaviour* const behaviour = members[at];
    if (!behaviour) continue;
    // Left before the callback, so that disabling and enabling from inside it cannot bring a
    // second first frame.
    if (pass == Pass::FirstFrame) Leave(*behaviour, pass);
    RunGuarded([&] { (behaviour->*kCallbacks[index])(); });
  }
}

// Leaves `enabled_` out: a disabled behaviour on an active object still gets its OnCreate.
bool Lifecycle::CanRun(const Behaviour& behaviour) {
  const SceneObject* object = behaviour.GetSceneObject().Get();
  return !behaviour.dying_ && object && object->IsActiveInHierarchy();
}

void Lifecycle::CreateIfDue(Behaviour& behaviour) {
  if (behaviour.creation_ != Behaviour::Creation::Pending || !CanRun(behaviour)) return;
  // Keeps a Refresh from inside OnCreate from calling it again, or from enabling the behaviour
  // before it has returned.
  behaviour.creation_ = Behaviour::Creation::UnderWay;
  RunGuarded([&] { behaviour.OnCreate(); });
  behaviour.creation_ = Behaviour::Creation::Done;
}

void Lifecycle::Refresh(Behaviour& behaviour) {
  CreateIfDue(behaviour);
  if (!CanRun(behaviour)) behaviour.StopWork();

  const bool run =
      behaviour.creation_ == Behaviour::Creation::Done && behaviour.enabled_ && CanRun(behaviour);
  // Stored before the callback, so a nested Refresh compares with the new state and may reverse
  // it.
  if (std::exchange(behaviour.running_, run) == run) return;
  SceneRevision::Advance();
  Service<Lifecycle>::Get().UpdateRosters(behaviour);
  RunGuarded([&] { run ? behaviour.OnEnable() : behaviour.OnDisable(); });
}

void Lifecycle::RefreshActivity(std::span<Transform* const> roots) {
  std::vector<Behaviour*>& changed = Service<Lifecycle>::Get().affected_;
  // Where this call's share of the stack begins. With 5 entries from an outer call, it works from
  // 5 upwards and cuts back to 5 at the end.
  const std::size_t first = changed.size();
  for (Transform* root : roots) CollectChanged(*root, changed);
  // A round of its own: in a single round the first behaviour would be enabled before the second
  // was created.
  for (std::size_t at = first; at < changed.size(); ++at) CreateIfDue(*changed[at]);
  for (std::size_t at = first; at < changed.size(); ++at) Refresh(*changed[at]);
  changed.resize(first);
}

void Lifecycle::CollectChanged(Transform& transform, std::vector<Behaviour*>& changed) {
  SceneObject* const object = transform.GetSceneObject().Get();
  // A false from UpdateActivity prunes the whole subtree, so parents are brought up to date before
  // their children.
  if (!object || !object->UpdateActivity()) return;
  SceneRevision::Advance();
  changed.insert(changed.end(), object->behaviours_.begin(), object->behaviours_.end());
  for (Transform* child : transform.Children()) CollectChanged(*child, changed);
}

bool Lifecycle::End(Behaviour& behaviour) {
  // Makes CanRun false, so the Refresh below disables the behaviour, and one that is still Pending
  // gets neither OnCreate nor OnDestroy.
  if (std::exchange(behaviour.dying_, true)) return false;
  Refresh(behaviour);
  if (behaviour.creation_ != Behaviour::Creation::Pending) {
    RunGuarded([&] { behaviour.OnDestroy(); });
  }
  return true;
}

void Lifecycle::Leave(Behaviour& behaviour, Pass pass) {
  // Nothing here clears the bit, so enabling again does not bring the behaviour back. For
  // FirstFrame it also opens the other rosters.
  behaviour.passesLeft_.set(static_cast<std::size_t>(pass));
  Service<Lifecycle>::Get().UpdateRosters(behaviour);
}

void Lifecycle::UpdateRosters(Behaviour& behaviour) {
  constexpr auto kFirstFrame = static_cast<std::size_t>(Pass::FirstFrame);
  const bool started = behaviour.passesLeft_[kFirstFrame];
  for (std::size_t pass = 0; pass < kPassCount; ++pass) {
    const bool belongs =
        behaviour.running_ && !behaviour.passesLeft_[pass] && (started || pass == kFirstFrame);
    Roster& roster = rosters_[pass];
    // The position plus one, with 0 for absent: the first member has place 1 and index 0.
    std::uint32_t& place = behaviour.places_[pass];
    if (belongs && place == 0) {
      roster.members.push_back(&behaviour);
      place = static_cast<std::uint32_t>(roster.members.size());
    } else if (!belongs && place != 0) {
      // Emptied and not erased, because a run may be walking the roster and later members' places
      // count on it.
      roster.members[std::exchange(place, 0) - 1] = nullptr;
      roster.hasGaps = true;
    }
  }
}

void Lifecycle::CloseGaps(std::size_t pass) {
  Roster& roster = rosters_[pass];
  if (!std::exchange(roster.hasGaps, false)) return;
  std::erase(roster.members, nullptr);
  std::uint32_t place = 0;
  // [A, null, B] has become [A, B], so B's place goes from 3 to 2.
  for (Behaviour* behaviour : roster.members) behaviour->places_[pass] = ++place;
}

void Lifecycle::Notify(const Transform& transform, Notice notice) {
  static constexpr std::array kCallbacks = {&Behaviour::OnRectChanged, &Behaviour::OnParentChanged,
                                            &Behaviour::OnChildrenChanged,
                                            &Behaviour::OnChildChanged};
  // Listed first: a listener that leaves its object or its parent would make the next one be
  // missed.
  std::vector<Behaviour*>& listeners = Service<Lifecycle>::Get().affected_;
  const std::size_t first = listeners.size();
  CollectListeners(transform, notice, listeners);
  for (std::size_t at = first; at < listeners.size(); ++at) {
    Behaviour* const behaviour = listeners[at];
    // Asked at its turn, since an earlier listener may have disabled or destroyed this one.
    if (!behaviour->running_) continue;
    RunGuarded([&] { (behaviour->*kCallbacks[static_cast<std::size_t>(notice)])(); });
  }
  listeners.resize(first);
}

void Lifecycle::CollectListeners(const Transform& transform, Notice notice,
                                 std::vector<Behaviour*>& listeners) {
  const SceneObject* const object = transform.GetSceneObject().Get();
  if (!object || !object->IsActiveInHierarchy()) return;
  listeners.insert(listeners.end(), object->behaviours_.begin(), object->behaviours_.end());
  // A new parent concerns the active objects further down as well; other notices stay with this
  // object's behaviours.
  if (notice != Notice::ParentChanged) return;
  for (const Transform* child : transform.Children()) CollectListeners(*child, notice, listeners);
}

void Lifecycle::Announce(const std::function<void(Behaviour&)>& callback) {
  for (const Ref<Behaviour>& behaviour : Scenes::FindAll<Behaviour>()) {
    if (behaviour && behaviour->running_) RunGuarded([&] { callback(*behaviour); });
  }
}

void Lifecycle::AnnouncePause(bool paused) {
  Announce([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Lifecycle::AnnounceFocus(bool focused) {
  Announce([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Lifecycle::AnnounceQuit() {
  Announce([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace platform
