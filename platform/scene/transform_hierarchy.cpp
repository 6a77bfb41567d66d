/*
 * Moves transforms between parents and scenes, and finds them by path or index. A linked transform
 * stands in one list, its parent's children or its scene's roots; Siblings() picks that list from
 * `parent_` and `scene_`, and Link and Unlink keep all three in step. SetParent finishes the links
 * and the pose before it lets lifecycle callbacks run.
 */
#include <algorithm>

#include "platform/scene/lifecycle.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"

namespace platform {

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
  Transform* const oldParent = parent_;
  Transform* const newParent = parent.Get();
  if (newParent == oldParent || GetSceneObject()->IsBeingDestroyed()) return;
  if (newParent && newParent->GetSceneObject()->IsBeingDestroyed()) return;
  // A loop in the hierarchy would leave World() and Root() recursing without end.
  for (const Transform* above = newParent; above; above = above->parent_) {
    if (above == this) throw InvalidOperationError(Name() + " cannot be put inside itself");
  }

  // This has to be a copy taken before Link, which marks the cached pose stale and changes the
  // parent it is built from.
  const WorldPose pose = World();
  Link(newParent, GetSceneObject()->GetScene());
  if (keep == Keep::WorldPose) {
    RestoreWorldPose(pose);
    // SetLocalPosition skips this when the local position comes out unchanged, though the parent
    // is a different one.
    if (isRect_) FollowLocalPosition();
  }

  Lifecycle::RefreshActivity(std::array{this});
  if (isRect_) AsRect()->UpdateRect();
  Lifecycle::Notify(*this, Notice::ParentChanged);
  for (const Transform* affected : {oldParent, newParent}) {
    if (affected) Lifecycle::Notify(*affected, Notice::ChildrenChanged);
  }
}

Ref<Transform> Transform::Root() { return parent_ ? parent_->Root() : this; }

Ref<Transform> Transform::GetChild(int index) const {
  return children_[CheckedIndex(index, children_.size())];
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Transform* child : children_) {
    // "Panel/Title" compares "Panel" here and looks for "Title" below. If that fails, the search
    // goes on to later siblings that are also named "Panel".
    if (child->Name() != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  const auto* siblings = Siblings();
  return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  std::erase(*siblings, this);
  // The clamp uses the size after removal: among three siblings, index 5 becomes 2, the last
  // place.
  siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
  SceneRevision::Advance();
  if (parent_) Lifecycle::Notify(*parent_, Notice::ChildrenChanged);
}

void Transform::Link(Transform* parent, Scene& sceneIfRoot) {
  Unlink();
  parent_ = parent;
  scene_ = parent ? nullptr : &sceneIfRoot;
  // Siblings() now reads the new pointers, so this appends to the new list.
  Siblings()->push_back(this);
}

void Transform::Unlink() {
  // Relies on the transform being in the list that its pointers name, and must come before they
  // are cleared.
  if (auto* siblings = Siblings()) siblings->erase(std::ranges::find(*siblings, this));
  parent_ = nullptr;
  scene_ = nullptr;
  SceneRevision::Advance();
  MarkWorldStale();
}

std::vector<Transform*>* Transform::Siblings() const {
  return parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
}

}  // namespace platform
