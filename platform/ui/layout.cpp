#include "platform/ui/layout.h"

#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_size.h"
#include "platform/ui/running.h"
#include "platform/ui/size_fitter.h"

namespace platform {
namespace {

using Group = HorizontalOrVerticalLayoutGroup;

struct PendingLayouts {
  void Add(Transform& root) {
    if (roots.empty() || roots.back().Get() != &root) roots.emplace_back(&root);
  }

  std::vector<Ref<Transform>> roots;
  ScopedSubscription beforeDrawing = Engine::Current().onDraw.Subscribe(Layout::RebuildNow);
};

/// The group that places this object, or null.
Group* GroupAbove(const Transform& transform) {
  const Transform* parent = transform.Parent().Get();
  Group* group = parent ? Running<Group>::On(*parent) : nullptr;
  return group && Group::Places(transform) ? group : nullptr;
}

void Rebuild(RectTransform& root) {
  for (const Axis axis : kAxes) {
    if (const SizeFitter* fitter = Running<SizeFitter>::On(root); fitter && !GroupAbove(root)) {
      if (const std::optional<float> size = fitter->FittedSize(axis)) root.SetSize(axis, *size);
    }
    if (Group* group = Running<Group>::On(root)) group->Arrange(axis);
  }
}

}  // namespace

void Layout::RebuildNow() {
  // One layout may resize another. Any that never settle go on in the next frame.
  constexpr int kMostRounds = 16;
  auto& roots = Engine::State<PendingLayouts>().roots;
  for (int round = 0; round < kMostRounds && !roots.empty(); ++round) {
    for (const Ref<Transform>& root : std::exchange(roots, {})) {
      if (root && root->AsRect()) Rebuild(*root->AsRect());
    }
  }
}

SizeRequest Layout::Measure(const RectTransform& transform, Axis axis) {
  SizeRequest request;
  if (Group* group = Running<Group>::On(transform)) {
    request = group->Measure(axis);
  } else if (const Graphic* graphic = Running<Graphic>::On(transform)) {
    request.preferred = graphic->PreferredSize(axis);
  }
  const LayoutSize* size = Running<LayoutSize>::On(transform);
  return size ? size->Override(request, axis) : request;
}

void Layout::Invalidate(const Behaviour& component) {
  for (const Axis axis : kAxes) Invalidate(component, axis);
}

void Layout::Invalidate(const Behaviour& component, Axis axis) {
  if (!component.GetSceneObject()->IsActiveInHierarchy()) return;
  Transform* root = component.GetTransform().Get();
  Group* outermost = Running<Group>::On(*root);
  if (outermost) outermost->Forget(axis);
  while (Group* above = GroupAbove(*root)) {
    above->Forget(axis);
    outermost = above;
    root = above->GetTransform().Get();
  }
  if (outermost || Running<SizeFitter>::On(*root)) Engine::State<PendingLayouts>().Add(*root);
}

void Layout::Schedule(const Behaviour& component) {
  Engine::State<PendingLayouts>().Add(*component.GetTransform());
}

}  // namespace platform
