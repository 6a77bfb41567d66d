#pragma once

#include "framework/tween/color_actions.h"
#include "framework/tween_shortcuts/shortcut.h"
#include "platform/graphics/renderer.h"

namespace ZAvedureve {

namespace shortcut {

/// The component's own copy; null when the component is not live.
platform::Ref<platform::Material> MaterialOf(const platform::Ref<platform::Renderer>& renderer);
platform::Ref<platform::Mesh> MeshOf(const platform::Ref<platform::MeshFilter>& filter);

template <class T>
concept ObjectOrTransform =
    std::same_as<T, platform::SceneObject> || std::derived_from<T, platform::Transform>;

/// A scene object, given as itself or as its transform.
struct ObjectTarget {
  template <ObjectOrTransform T>
  ObjectTarget(const platform::Ref<T>& member)
      : object(member ? member->GetSceneObject() : nullptr) {}

  platform::Ref<platform::SceneObject> object;
};

/// Fades the first that the object has of a renderer, a canvas group and a graphic. Null, and no
/// tween, when it has none or is not live.
struct FadesObject {
  STweenState* operator()(const ObjectTarget& target, float to, float duration) const;
  STweenState* operator()(const ObjectTarget& target, float from, float to, float duration) const;
};

/// Tints the object's renderer or else its graphic. Raises STweenException when it has neither or
/// is not live.
struct TintsObject {
  STweenState& operator()(const ObjectTarget& target, platform::Color to, float duration) const;
  STweenState& operator()(const ObjectTarget& target, platform::Color from, platform::Color to,
                          float duration) const;
};

template <class OnMaterial, class OnMesh, class OnGraphic>
using PlaysOnVisual = Overloads<Plays<OnMaterial>, Plays<OnMaterial, MaterialOf>, Plays<OnMesh>,
                                Plays<OnMesh, MeshOf>, Plays<OnGraphic>>;

using FadesVisual =
    Overloads<PlaysOnVisual<TweenAction::ActionAlphaMaterial, TweenAction::ActionAlphaVertexMesh,
                            TweenAction::ActionAlphaGraphic>,
              Plays<TweenAction::ActionAlphaCanvasGroup>>;
using TintsVisual =
    PlaysOnVisual<TweenAction::ActionColorMaterial, TweenAction::ActionColorVertexMesh,
                  TweenAction::ActionColorGraphic>;

}  // namespace shortcut

/// On a renderer, a material, a mesh filter, a mesh or a graphic; twnAlpha on a canvas group too.
namespace STweenColorExtension {

inline constexpr shortcut::FadesVisual twnAlpha;
inline constexpr shortcut::TintsVisual twnColor;

}  // namespace STweenColorExtension

/// On all of those, and on a scene object or a transform.
namespace STween {

inline constexpr shortcut::Overloads<shortcut::FadesVisual, shortcut::FadesObject> alpha;
inline constexpr shortcut::Overloads<shortcut::TintsVisual, shortcut::TintsObject> color;

}  // namespace STween
}  // namespace ZAvedureve
