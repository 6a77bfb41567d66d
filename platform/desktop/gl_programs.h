#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// Where every program expects its inputs.
enum VertexAttribute : GLuint { kPositionAttribute, kColorAttribute, kUvAttribute };

/// The programs of one OpenGL context, each compiled when it is first needed. All of them take
/// and give colours that are multiplied by alpha. The context must be current for every call.
class GlPrograms {
 public:
  explicit GlPrograms(QOpenGLFunctions& gl) : gl_(gl) {}

  /// Binds the batch's program and sets its uniforms. A shader that does not compile is reported
  /// once, and draws as if there were no material.
  void Use(const Batch& batch);

 private:
  struct Property {
    ShaderPropertyId id;
    GLint location;
    GLenum type;
  };

  struct Program {
    QOpenGLShaderProgram code;
    GLint projection = -1, materialColor = -1;
    std::vector<Property> properties;
  };

  /// `shade` is a Shader's source, or empty for none. Null when it does not compile.
  Program* Find(const std::string& shade);
  std::unique_ptr<Program> Compile(const std::string& shade);
  void ListProperties(Program& program);
  void SetProperties(const Program& program, const Material& material);
  void SetColor(GLint location, Color color);

  QOpenGLFunctions& gl_;
  std::map<std::string, std::unique_ptr<Program>> programs_;
};

}  // namespace platform
