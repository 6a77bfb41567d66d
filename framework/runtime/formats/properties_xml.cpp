#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <expat.h>

#include "framework/runtime/formats/file_helper.h"
#include "framework/runtime/formats/properties.h"
#include "platform/base/format.h"

namespace ZAvedureve {

namespace utf8 = platform::utf8;
using platform::Format;
using platform::FormatError;
using platform::ReadFile;

namespace {

struct CharacterRange {
  char32_t first, last;
};

// From XML 1.0: a document that breaks them is refused by every reader, this one among them.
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

/// Whether the entry can be written as an element that reads back the same.
bool IsElement(const std::string& key, const std::string& value) {
  const std::u32string name = utf8::Decode(key), text = utf8::Decode(value);
  // Bytes that are not UTF-8 decode to replacement marks, and would not be read at all.
  return IsElementName(name) && IsElementText(text) && utf8::Encode(name) == key &&
         utf8::Encode(text) == value;
}

/// A bare carriage return would read back as a line feed.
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

/// Gathers what the parser reports: each element below the root is an entry, and its value is
/// all the text within it, however deep.
struct EntryCollector {
  XML_Parser parser;
  std::vector<std::pair<std::string, std::string>> entries;
  int depth = 0;
  /// Why the collector stopped the parser, if it did.
  std::string refusal;
};

EntryCollector& CollectorOf(void* data) { return *static_cast<EntryCollector*>(data); }

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** /*attributes*/) {
  EntryCollector& collector = CollectorOf(data);
  if (++collector.depth == 2) collector.entries.emplace_back(name, "");
}

void XMLCALL OnEnd(void* data, const XML_Char* /*name*/) { --CollectorOf(data).depth; }

void XMLCALL OnText(void* data, const XML_Char* text, int length) {
  EntryCollector& collector = CollectorOf(data);
  if (collector.depth >= 2) collector.entries.back().second.append(text, length);
}

/// An entity that the document uses but does not declare itself: its text is unknown here.
void XMLCALL OnSkippedEntity(void* data, const XML_Char* name, int isParameterEntity) {
  if (isParameterEntity) return;
  EntryCollector& collector = CollectorOf(data);
  collector.refusal = Format("the entity '{0}' is declared outside the document", name);
  XML_StopParser(collector.parser, XML_FALSE);
}

/// Files and hosts that a document names are never read: failing here refuses the document.
int XMLCALL RefuseExternalEntity(XML_Parser /*parser*/, const XML_Char* /*context*/,
                                 const XML_Char* /*base*/, const XML_Char* /*systemId*/,
                                 const XML_Char* /*publicId*/) {
  return XML_STATUS_ERROR;
}

std::vector<std::pair<std::string, std::string>> ReadEntries(std::string_view bytes,
                                                             const std::filesystem::path& path) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate(nullptr), &XML_ParserFree);
  if (!parser) throw std::bad_alloc();
  EntryCollector collector{parser.get()};
  XML_SetUserData(parser.get(), &collector);
  XML_SetElementHandler(parser.get(), &OnStart, &OnEnd);
  XML_SetCharacterDataHandler(parser.get(), &OnText);
  XML_SetSkippedEntityHandler(parser.get(), &OnSkippedEntity);
  XML_SetExternalEntityRefHandler(parser.get(), &RefuseExternalEntity);

  // The parser takes an int's worth of bytes at a time.
  constexpr std::size_t kPiece = 1 << 20;
  do {
    const std::string_view piece = bytes.substr(0, kPiece);
    bytes.remove_prefix(piece.size());
    const XML_Bool isLast = bytes.empty() ? XML_TRUE : XML_FALSE;
    if (XML_Parse(parser.get(), piece.data(), static_cast<int>(piece.size()), isLast) !=
        XML_STATUS_OK) {
      std::string cause = collector.refusal;
      if (cause.empty()) cause = XML_ErrorString(XML_GetErrorCode(parser.get()));
      throw FormatError(Format("{0} cannot be read as XML: {1} on line {2}", path.string(), cause,
                               XML_GetCurrentLineNumber(parser.get())));
    }
  } while (!bytes.empty());
  return std::move(collector.entries);
}

}  // namespace

void Properties::LoadToXML(const std::filesystem::path& path) {
  // Read whole before anything is set, so that a refused document changes nothing.
  for (auto& [key, value] : ReadEntries(ReadFile(path), path)) {
    SetString(key, value);
  }
}

void Properties::SaveToXML(const std::filesystem::path& path) const {
  std::string text = "<?xml version=\"1.0\"?>\n";
  if (entries_.empty()) {
    text += "<Properties />\n";
  } else {
    text += "<Properties>\n";
    for (const auto& [key, value] : entries_) {
      if (!IsElement(key, value)) {
        throw FormatError(Format("The property '{0}' cannot be written as an XML element", key));
      }
      text += Format("  <{0}>{1}</{0}>\n", key, EscapedText(value));
    }
    text += "</Properties>\n";
  }
  FileHelper::WriteAllBytes(path, AsBytes(text));
}

}  // namespace ZAvedureve
