#pragma once

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Draws its object with a material while it is enabled.
class Renderer : public Behaviour {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// The material to change for this renderer alone: the first call replaces `material`, which
  /// others may share, by a copy. Null when there is none.
  const Ref<Material>& OwnMaterial();

  Ref<Material> material;

 private:
  Ref<Material> copy_;
};

/// Draws the mesh of its object's MeshFilter.
class MeshRenderer final : public Renderer {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class MeshFilter final : public Component {
 public:
  static void Describe(TypeBuilder<MeshFilter>& type);

  /// As Renderer::OwnMaterial.
  const Ref<Mesh>& OwnMesh();

  Ref<Mesh> mesh;

 private:
  Ref<Mesh> copy_;
};

/// A level-of-detail group. Only its enabled switch exists.
class DetailGroup final : public Behaviour {};

}  // namespace platform
