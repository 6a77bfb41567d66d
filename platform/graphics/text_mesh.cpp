/*
 * Lists TextMesh's text, colour, sizes and spacing by name for its type description, on top of
 * Component's; no drawing happens here.
 */
#include "platform/graphics/text_mesh.h"

namespace platform {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
  type.Base<Component>()
      .Field("text", &TextMesh::text)
      .Field("color", &TextMesh::color)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("offsetZ", &TextMesh::offsetZ)
      .Field("tabSize", &TextMesh::tabSize);
}

}  // namespace platform
