#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/math/color.h"

namespace ZAvedureve {

// Only an editor and its build step act on these. In the application they do nothing.

/// Marks its object to be removed when the scene is built or, unless `buildOnly`, played.
class DeleteOnPlay : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<DeleteOnPlay>& type) {
    type.Base<SBehaviour>().Field("buildOnly", &DeleteOnPlay::buildOnly);
  }

  bool buildOnly = false;
};

/// As DeleteOnPlay, to be switched off.
class DisableOnPlay : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<DisableOnPlay>& type) {
    type.Base<SBehaviour>().Field("buildOnly", &DisableOnPlay::buildOnly);
  }

  bool buildOnly = false;
};

/// Marks a renderer whose resources must stay out of the build.
class RendererBreakOnBuild : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<RendererBreakOnBuild>& type) {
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

inline void DrawArrows(platform::Vector3 /*position*/, platform::Quaternion /*rotation*/,
                       float /*size*/, platform::Color /*tint*/ = platform::Color::White()) {}

}  // namespace GizmoUtility

}  // namespace ZAvedureve
