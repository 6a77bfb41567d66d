#pragma once

#include "platform/scene/input.h"
#include "platform/scene/scene_member.h"

// What a finger does, in screen pixels. Each is handed to the UI in the next frame.

namespace tests {

/// The middle of a UI element's rectangle.
platform::Vector2 CenterOf(const platform::Ref<platform::SceneMember>& element);

void PressAt(platform::Vector2 point);
void MoveTo(platform::Vector2 point);
void ReleaseAt(platform::Vector2 point);
void TurnWheel(platform::Vector2 point, platform::Vector2 notches);

/// On the element's middle, so whatever covers that gets it instead.
void Click(const platform::Ref<platform::SceneMember>& element);
/// From the element's middle and within one frame, so it flings nothing.
void Drag(const platform::Ref<platform::SceneMember>& element, platform::Vector2 distance);

}  // namespace tests
