/*
 * Drives both passes of the tween engine from the scene's frame callbacks.
 */
#include "framework/tween/s_tween_host.h"

#include "framework/runtime/sf.h"
#include "framework/tween/s_tween.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve {

using platform::Inactive;
using platform::Ref;
using platform::SceneObject;
using platform::Scenes;

void STweenHost::Install() {
  // Inactive hosts count too, so one that was switched off is revived below; a second running host
  // would step the tweens twice a frame.
  Ref<STweenHost> host = Scenes::FindFirst<STweenHost>(Inactive::Include);
  if (!host) host = SceneObject::Create("~STween")->AddComponent<STweenHost>();
  host->GetTransform()->SetParent(SF::Hidden());
  host->SetEnabled(true);
  host->GetSceneObject()->SetActive(true);
}

void STweenHost::OnFrame() { STween::UpdateAll(false); }

void STweenHost::OnLateFrame() { STween::UpdateAll(true); }

}  // namespace ZAvedureve
