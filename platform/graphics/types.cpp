/*
 * Registers the scene layer's types and then this layer's in one call; a further type of this
 * layer has to join the list to be registered with them.
 */
#include "platform/graphics/types.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/font.h"
#include "platform/graphics/light.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/types.h"

namespace platform {

void RegisterGraphicsTypes() {
  RegisterSceneTypes();
  RegisterTypes<Texture2D, RenderTarget, Sprite, Font, Mesh, Shader, Material, Camera, Light,
                TextMesh, MeshFilter, MeshRenderer, DetailGroup>();
}

}  // namespace platform
