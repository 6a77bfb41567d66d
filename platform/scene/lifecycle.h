#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "platform/base/service.h"
#include "platform/scene/behaviour.h"

namespace platform {

enum class Notice { RectChanged, ParentChanged, ChildrenChanged, ChildChanged };

/// Inside the engine: calls the behaviours' callbacks.
///
/// Callbacks can change anything, so nothing here acts on a remembered plan. Switches are set
/// first; then each behaviour that they may affect is brought into line with whatever holds when
/// its turn comes.
class Lifecycle {
 public:
  void RunPass(Pass pass);

  /// Whether its object is active and it is not being destroyed.
  static bool CanRun(const Behaviour& behaviour);

  /// Creates, enables or disables a behaviour as its switches ask.
  static void Refresh(Behaviour& behaviour);
  /// The same for whole subtrees, after their roots' switches or parents have changed.
  static void RefreshActivity(std::span<Transform* const> roots);
  /// Disables a behaviour for good and calls OnDestroy; false when that is already under way.
  static bool End(Behaviour& behaviour);

  /// Takes a behaviour out of a pass for good.
  static void Leave(Behaviour& behaviour, Pass pass);

  static void Notify(const Transform& transform, Notice notice);
  static void AnnouncePause(bool paused);
  static void AnnounceFocus(bool focused);
  static void AnnounceQuit();

 private:
  /// Those who leave leave a gap, closed before the next run, so a run may go on meanwhile.
  struct Roster {
    std::vector<Behaviour*> members;
    bool hasGaps = false;
  };

  static void CreateIfDue(Behaviour& behaviour);
  static void CollectChanged(Transform& transform, std::vector<Behaviour*>& changed);
  static void CollectListeners(const Transform& transform, Notice notice,
                               std::vector<Behaviour*>& listeners);
  static void Announce(const std::function<void(Behaviour&)>& callback);

  void UpdateRosters(Behaviour& behaviour);
  void CloseGaps(std::size_t pass);

  std::array<Roster, kPassCount> rosters_;
  /// A stack, kept so that switching allocates nothing: a refresh or a notice from inside a
  /// callback works on top of the one that is under way.
  std::vector<Behaviour*> affected_;
  ServiceScope<Lifecycle> scope_{*this};
};

}  // namespace platform
