/*
 * Turns shader sources into linked programs and sets their uniforms for a batch. Use looks the
 * source up through Find, which compiles it on the first request, and ListProperties notes the
 * uniforms that a material may set. The built-in program is kept under the empty source and stands
 * in for one that failed.
 */
#include "platform/desktop/gl_programs.h"

#include <array>

#include "platform/base/console.h"
#include "platform/base/error.h"

namespace platform {
namespace {

constexpr const char* kVertexShader = R"(
uniform mat4 projection;
attribute vec4 position, color;
attribute vec2 textureCoordinate;
varying vec4 vertexColor;
varying vec2 uv;

void main() {
  gl_Position = projection * position;
  vertexColor = color;
  uv = textureCoordinate;
})";

// A shader's source goes between this and kFragmentEnd and has to define Shade(), which gives a
// colour not yet multiplied by alpha. The last directive restarts the line numbers, so that errors
// are counted within that source. Sample undoes the multiplication, so 0.25 at alpha 0.5 gives
// 0.5; the 0.001 avoids a division by zero.
constexpr const char* kFragmentStart = R"(
#ifdef GL_ES
precision highp float;
#endif
uniform sampler2D mainTexture;
uniform vec4 materialColor;
varying vec4 vertexColor;
varying vec2 uv;

// Leaning to the larger mipmap keeps a picture that is scaled down sharp as well as smooth.
vec4 Texel(vec2 at) { return texture2D(mainTexture, at, -0.5); }

vec4 Sample(vec2 at) {
  vec4 texel = Texel(at);
  return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

vec4 TimesAlpha(vec4 color) { return vec4(color.rgb * color.a, color.a); }
#line 1
)";

// Both factors of the unshaded product are already multiplied by alpha, so the product is too.
constexpr const char* kFragmentEnd = R"(
void main() {
#ifdef SHADED
  gl_FragColor = TimesAlpha(clamp(Shade(), 0.0, 1.0));
#else
  gl_FragColor = Texel(uv) * TimesAlpha(vertexColor * materialColor);
#endif
})";

}  // namespace

void GlPrograms::Use(const Batch& batch) {
  Program* program = batch.stamp.shader ? Find(batch.stamp.shader->source) : nullptr;
  if (!program) program = Find({});
  if (!program) throw NotSupportedError("The display's OpenGL cannot run the built-in shader");

  program->code.bind();
  // The matrix goes out as 16 floats by columns, which must lie one after another. ES 2 accepts no
  // transposing, hence GL_FALSE.
  gl_.glUniformMatrix4fv(program->projection, 1, GL_FALSE, &batch.projection.matrix.columns[0].x);
  // The built-in program lists no properties, so after a fallback the material's values have no
  // effect.
  if (batch.brush.material) SetProperties(*program, *batch.brush.material);
  SetColor(program->materialColor, batch.stamp.color);
}

GlPrograms::Program* GlPrograms::Find(const std::string& shade) {
  const auto [entry, isNew] = programs_.try_emplace(shade);
  // A null result stays in the map, which is why a broken shader is not compiled again for each
  // batch.
  if (isNew) entry->second = Compile(shade);
  return entry->second.get();
}

std::unique_ptr<GlPrograms::Program> GlPrograms::Compile(const std::string& shade) {
  const std::string defines = shade.empty() ? "" : "#define SHADED\n";
  const std::string fragment = defines + kFragmentStart + shade + kFragmentEnd;

  auto program = std::make_unique<Program>();
  QOpenGLShaderProgram& code = program->code;
  // Locations take effect at linking, so they are bound before it. Fixed ones let one vertex
  // layout serve all programs.
  code.bindAttributeLocation("position", kPositionAttribute);
  code.bindAttributeLocation("color", kColorAttribute);
  code.bindAttributeLocation("textureCoordinate", kUvAttribute);
  if (!code.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
      !code.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment.c_str()) || !code.link()) {
    Console::Error("A shader does not compile: " + code.log().toStdString());
    return nullptr;
  }

  program->projection = code.uniformLocation("projection");
  // This is -1 when the shader does not use the uniform, and OpenGL ignores values set at -1. The
  // sampler needs no location: it starts at texture unit 0, where GlTextures binds.
  program->materialColor = code.uniformLocation("materialColor");
  ListProperties(*program);
  return program;
}

void GlPrograms::ListProperties(Program& program) {
  const GLuint id = program.code.programId();
  GLint count = 0;
  gl_.glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 256> name{};
    GLint length = 0;
    GLenum type = 0;
    gl_.glGetActiveUniform(id, index, name.size(), nullptr, &length, &type, name.data());
    const GLint location = program.code.uniformLocation(name.data());
    // The types rule out the sampler and the projection. The material colour is left out because
    // it comes from the batch's stamp.
    if (location != program.materialColor && (type == GL_FLOAT || type == GL_FLOAT_VEC4)) {
      program.properties.push_back({Shader::PropertyId(name.data()), location, type});
    }
  }
}

void GlPrograms::SetProperties(const Program& program, const Material& material) {
  // Uniform values stay with the program, which several materials may share, so all are set on
  // each use.
  for (const auto& [id, location, type] : program.properties) {
    if (type == GL_FLOAT) {
      gl_.glUniform1f(location, material.GetFloat(id));
    } else {
      SetColor(location, material.GetColor(id));
    }
  }
}

void GlPrograms::SetColor(GLint location, Color color) {
  gl_.glUniform4f(location, color.r, color.g, color.b, color.a);
}

}  // namespace platform
