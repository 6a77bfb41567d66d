#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "framework/runtime/formats/file_helper.h"
#include "framework/runtime/formats/properties.h"
#include "platform/base/format.h"

namespace ZAvedureve {
namespace {

struct CharacterRange {
  char32_t first, last;
};

// From XML 1.0. The library checks neither names nor texts, and would write a document that no
// reader accepts.
constexpr CharacterRange kNameStart[] = {
    {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},
    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
    {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
constexpr CharacterRange kNameRest[] = {
    {'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
constexpr CharacterRange kText[] = {{'\t', '\n'}, {'\r', '\r'}, {' ', 0xFFFD}, {0x10000, 0x10FFFF}};

bool IsIn(std::span<const CharacterRange> ranges, char32_t character) {
  return std::ranges::any_of(ranges, [character](CharacterRange range) {
    return character >= range.first && character <= range.last;
  });
}

bool IsElementName(std::u32string_view name) {
  return !name.empty() && IsIn(kNameStart, name.front()) &&
         std::ranges::all_of(name, [](char32_t character) {
           return IsIn(kNameStart, character) || IsIn(kNameRest, character);
         });
}

bool IsElementText(std::u32string_view text) {
  return std::ranges::all_of(text, [](char32_t character) { return IsIn(kText, character); });
}

/// The library's own escaping leaves a carriage return bare, which reads back as a line feed.
std::string EscapedText(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '\r': escaped += "&#xD;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

/// Joins the texts below an element, however deep they lie.
struct TextCollector final : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    text += node.value();
    return true;
  }

  std::string text;
};

}  // namespace

void Properties::LoadToXML(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  const pugi::xml_node root = document.document_element();
  if (!result || root.next_sibling()) {
    throw FormatError(Format("{0} is not well-formed XML: {1}", path.string(),
                             result ? "More than one root" : result.description()));
  }

  for (pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    TextCollector collector;
    child.traverse(collector);
    SetString(child.name(), collector.text);
  }
}

void Properties::SaveToXML(const std::filesystem::path& path) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("Properties");
  for (const auto& [key, value] : entries_) {
    if (!IsElementName(utf8::Decode(key)) || !IsElementText(utf8::Decode(value))) {
      throw FormatError(Format("The property '{0}' cannot be written as an XML element", key));
    }
    root.append_child(key.c_str()).text().set(EscapedText(value).c_str());
  }

  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_escapes, pugi::encoding_utf8);
  FileHelper::WriteAllBytes(path, AsBytes(text.view()));
}

}  // namespace ZAvedureve
