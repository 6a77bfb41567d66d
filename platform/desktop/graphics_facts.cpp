/*
 * Fills in what the machine's OpenGL reports, by asking a context of its own on an offscreen
 * surface. InspectGraphics sets the facts that need no context, then InspectDevice reads texts and
 * limits, and InspectFeatures weighs versions and extensions. Without a context the other facts
 * stay as they came in. The context that was current before is put back at the end.
 */
#include "platform/desktop/graphics_facts.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "platform/base/parse.h"
#include "platform/base/scope_exit.h"

namespace platform {
namespace {

/// A feature is part of OpenGL and of OpenGL ES from some version on (4.3 is 43), and may be had
/// earlier as an extension.
struct Feature {
  int since, sinceEs;
  const char* extension;
};

// Above any version that Has works out, so the extension alone decides.
constexpr int kNever = 1000;

bool Has(const QOpenGLContext& context, Feature feature) {
  // Version 3.1 becomes 31. For compute shaders, {43, 31}, that is enough on ES, while desktop
  // OpenGL 3.1 still needs the extension.
  const int version = context.format().majorVersion() * 10 + context.format().minorVersion();
  return version >= (context.isOpenGLES() ? feature.sinceEs : feature.since) ||
         context.hasExtension(feature.extension);
}

std::optional<int> NumberOf(const QOpenGLContext& context, GLenum name) {
  GLint number = 0;
  context.functions()->glGetIntegerv(name, &number);
  // A name that the driver does not know sets an OpenGL error and leaves the 0, so it comes back
  // as no value.
  return number > 0 ? std::optional(number) : std::nullopt;
}

std::optional<std::string> TextOf(const QOpenGLContext& context, GLenum name) {
  const GLubyte* text = context.functions()->glGetString(name);
  // glGetString gives null on an error, which must not reach the string's constructor.
  if (!text) return std::nullopt;
  return reinterpret_cast<const char*>(text);
}

/// The version is the first number of the text, with two decimals: "OpenGL ES GLSL ES 3.20".
std::optional<int> ShaderLevel(const QOpenGLContext& context) {
  const std::string text = TextOf(context, GL_SHADING_LANGUAGE_VERSION).value_or("");
  // "4.60" gives "4" and "60", so 460, and the example above gives 320. A text with no point, or
  // with nothing before it, has no level.
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == 0) return std::nullopt;
  return TryParse<int>(text[point - 1] + text.substr(point + 1, 2));
}

void InspectDevice(const QOpenGLContext& context, DeviceFacts& facts) {
  facts.graphicsDeviceVendor = TextOf(context, GL_VENDOR);
  facts.graphicsDeviceName = TextOf(context, GL_RENDERER);
  facts.graphicsDeviceVersion = TextOf(context, GL_VERSION);
  // Desktop OpenGL starts this text with the bare number, so "4.6" becomes "OpenGL 4.6"; that of
  // ES already names itself.
  if (facts.graphicsDeviceVersion && !context.isOpenGLES()) {
    facts.graphicsDeviceVersion->insert(0, "OpenGL ");
  }
  facts.graphicsShaderLevel = ShaderLevel(context);
  facts.maxTextureSize = NumberOf(context, GL_MAX_TEXTURE_SIZE);
  facts.maxCubemapSize = NumberOf(context, GL_MAX_CUBE_MAP_TEXTURE_SIZE);
  facts.supportedRenderTargetCount = NumberOf(context, GL_MAX_DRAW_BUFFERS);
  // This limit belongs to an extension. Drivers without it give no value, and the memory size is
  // left alone. 8388608 kilobytes become 8192 megabytes.
  if (const auto kilobytes = NumberOf(context, GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX)) {
    facts.graphicsMemorySize = *kilobytes / 1024;
  }
}

void InspectFeatures(const QOpenGLContext& context, DeviceFacts& facts) {
  const auto has = [&context](Feature feature) { return Has(context, feature); };
  const bool hasRenderTargets = has({30, 20, "GL_ARB_framebuffer_object"});
  facts.supportsImageEffects = facts.supportsRenderToCubemap = hasRenderTargets;
  facts.supports3DTextures = has({12, 30, "GL_OES_texture_3D"});
  // Reads the fact that the line before has just set, so the order matters.
  facts.supports3DRenderTextures = hasRenderTargets && *facts.supports3DTextures;
  facts.supports2DArrayTextures = has({30, 30, "GL_EXT_texture_array"});
  facts.supportsCubemapArrayTextures = has({40, 32, "GL_ARB_texture_cube_map_array"});
  facts.supportsComputeShaders = has({43, 31, "GL_ARB_compute_shader"});
  facts.supportsInstancing = has({31, 30, "GL_ARB_draw_instanced"});
  // No version counts as having this one, on either kind of OpenGL.
  facts.supportsSparseTextures = has({kNever, kNever, "GL_ARB_sparse_texture"});
  facts.supportsMultisampledTextures = has({32, 31, "GL_ARB_texture_multisample"});
  facts.supportsTextureWrapMirrorOnce = has({44, kNever, "GL_ARB_texture_mirror_clamp_to_edge"});
  facts.supportsShadows = has({14, 30, "GL_EXT_shadow_samplers"});
  facts.supportsRawShadowDepthSampling = has({14, 30, "GL_OES_depth_texture"});
  facts.supportsGPUFence = has({32, 30, "GL_ARB_sync"});
  facts.npotSupport =
      has({20, 30, "GL_OES_texture_npot"}) ? NpotSupport::Full : NpotSupport::Restricted;
  facts.copyTextureSupport = has({43, 32, "GL_ARB_copy_image"})
                                 ? CopyTextureSupport::FromBoth
                                 : CopyTextureSupport::FromRenderTarget;
}

}  // namespace

void InspectGraphics(DeviceFacts& facts) {
  // These follow from how the render device uses OpenGL.
  facts.usesReversedZBuffer = facts.graphicsUVStartsAtTop = facts.graphicsMultiThreaded = false;

  QOpenGLContext* previous = QOpenGLContext::currentContext();
  // Declared before the surface and the context, so it runs after both are destroyed, on the early
  // return as well. The old surface is noted now because making a context current needs it. If
  // nothing was current before, there is nothing to put back.
  const ScopeExit restore([previous, surface = previous ? previous->surface() : nullptr] {
    if (previous) previous->makeCurrent(surface);
  });
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  // A machine without a usable display driver ends here, with the device and feature facts
  // untouched.
  if (!context.create() || !context.makeCurrent(&surface)) return;
  InspectDevice(context, facts);
  InspectFeatures(context, facts);
}

}  // namespace platform
