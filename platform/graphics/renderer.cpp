/*
 * Connects renderers to the frame: a MeshRenderer is in FrameRenderer's list only while enabled.
 */
#include "platform/graphics/renderer.h"

#include "platform/graphics/frame_renderer.h"

namespace platform {
namespace {

// Once copied, `asset` equals `copy` and is returned as it is. If another asset is assigned later,
// the two differ and the next call copies again.
template <class T>
const Ref<T>& Unshare(Ref<T>& asset, Ref<T>& copy) {
  if (asset && asset != copy) asset = copy = asset->Duplicate().template As<T>();
  return asset;
}

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Behaviour>().Field("material", &Renderer::material);
}

const Ref<Material>& Renderer::OwnMaterial() { return Unshare(material, copy_); }

void MeshRenderer::OnEnable() { FrameRenderer::Current().renderers_.push_back(this); }

void MeshRenderer::OnDisable() { std::erase(FrameRenderer::Current().renderers_, this); }

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
  type.Base<Component>().Field("mesh", &MeshFilter::mesh);
}

const Ref<Mesh>& MeshFilter::OwnMesh() { return Unshare(mesh, copy_); }

}  // namespace platform
