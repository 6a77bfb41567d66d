#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/math/color.h"

namespace ZAvedureve {

using platform::Color;

// Only an editor and its build step act on these. In the application they do nothing.

/// Marks its object to be removed when the scene is built or, unless `buildOnly`, played.
class DeleteOnPlay : public SBehaviour {
 public:
  static void Describe(TypeBuilder<DeleteOnPlay>& type) {
    type.Base<SBehaviour>().Field("buildOnly", &DeleteOnPlay::buildOnly);
  }

  bool buildOnly = false;
};

/// As DeleteOnPlay, to be switched off.
class DisableOnPlay : public SBehaviour {
 public:
  static void Describe(TypeBuilder<DisableOnPlay>& type) {
    type.Base<SBehaviour>().Field("buildOnly", &DisableOnPlay::buildOnly);
  }

  bool buildOnly = false;
};

/// Marks a renderer whose resources must stay out of the build.
class RendererBreakOnBuild : public SBehaviour {
 public:
  static void Describe(TypeBuilder<RendererBreakOnBuild>& type) {
    using Self = RendererBreakOnBuild;
    type.Base<SBehaviour>()
        .Field("useDisable", &Self::useDisable)
        .Field("destroyRenderer", &Self::destroyRenderer)
        .Field("destroyMeshFilter", &Self::destroyMeshFilter)
        .Field("breakMaterial", &Self::breakMaterial)
        .Field("breakMainTexturel", &Self::breakMainTexturel);
  }

  bool useDisable = false;
  bool destroyRenderer = true, destroyMeshFilter = true;
  bool breakMaterial = false, breakMainTexturel = false;
};

namespace GizmoUtility {

inline void DrawArrows(Vector3 /*position*/, Quaternion /*rotation*/, float /*size*/,
                       Color /*tint*/ = Color::White()) {}

}  // namespace GizmoUtility

}  // namespace ZAvedureve
