#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <expat.h>

#include "framework/runtime/formats/file_helper.h"
#include "framework/runtime/formats/properties.h"
#include "platform/base/format.h"

namespace ZAvedureve {

using platform::Format;
using platform::FormatError;
using platform::ReadFile;

namespace {

using EntryList = std::vector<std::pair<std::string, std::string>>;

/// What a document holds, or why and where it cannot be read.
struct Reading {
  EntryList entries;
  /// Empty when the document was read.
  std::string refusal;
  XML_Size line = 0;
};

/// Gathers what the parser reports: each element below the root is an entry, and its value is
/// all the text within it, however deep.
struct EntryCollector {
  XML_Parser parser;
  EntryList entries;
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

/// An entity used whose text is unknown here: nothing that is read declares it, or it is declared
/// after declarations that are not read, which could have declared it first.
void XMLCALL OnSkippedEntity(void* data, const XML_Char* name, int isParameterEntity) {
  if (isParameterEntity) return;
  EntryCollector& collector = CollectorOf(data);
  collector.refusal = Format(
      "the entity '{0}' is not declared, or only in or after declarations that are not read", name);
  XML_StopParser(collector.parser, XML_FALSE);
}

constexpr std::string_view kBlanks = " \t\r\n";

void SkipBlanks(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

/// Takes off the text up to the end of the first `end` after `start` characters, or all of it.
void SkipPast(std::string_view& text, std::size_t start, std::string_view end) {
  const std::size_t at = text.find(end, start);
  text.remove_prefix(at == std::string_view::npos ? text.size() : at + end.size());
}

/// Takes one markup declaration off the text and tells whether the value of the entity that it
/// declares holds a '%'. There every '%' begins a parameter entity reference; in another
/// declaration's literals, a name or a default, it is a character.
bool TakeDeclarationWithReferenceInValue(std::string_view& text) {
  const bool declaresEntity = text.starts_with("<!ENTITY");
  text.remove_prefix(2);
  // A literal right after the words ENTITY and the name is the value; one after SYSTEM or
  // PUBLIC is where the entity is kept.
  int words = 0;
  bool literalSeen = false;
  while (!text.empty()) {
    const char letter = text.front();
    if (letter == '>') {
      text.remove_prefix(1);
      return false;
    }
    if (letter == '"' || letter == '\'') {
      std::size_t end = text.find(letter, 1);
      if (end == std::string_view::npos) end = text.size() - 1;
      const std::string_view literal = text.substr(1, end - 1);
      if (declaresEntity && !literalSeen && words == 2 &&
          literal.find('%') != std::string_view::npos) {
        return true;
      }
      literalSeen = true;
      text.remove_prefix(end + 1);
    } else if (kBlanks.find(letter) != std::string_view::npos) {
      SkipBlanks(text);
    } else {
      const std::string_view word = text.substr(0, text.find_first_of(" \t\r\n'\">"));
      // The lone '%' that marks a parameter entity's declaration.
      if (word != "%") ++words;
      text.remove_prefix(word.size());
    }
  }
  return false;
}

/// Whether a parameter entity's text, read as the declarations that it brings in where it is
/// used, holds a parameter entity reference in an entity's value. XML forbids such a reference
/// anywhere within a declaration of the document's own subset. The parser refuses it there, and
/// elsewhere in the declarations that a parameter entity brings in, but expands it in those
/// declarations' entity values. Text that is no run of declarations holds none: the parser
/// refuses it wherever it is brought in.
bool HasReferenceInEntityValue(std::string_view text) {
  for (;;) {
    SkipBlanks(text);
    if (text.starts_with("<!--")) {
      SkipPast(text, 4, "-->");
    } else if (text.starts_with("<?")) {
      SkipPast(text, 2, "?>");
    } else if (text.starts_with("%")) {
      SkipPast(text, 1, ";");
    } else if (text.starts_with("<!")) {
      if (TakeDeclarationWithReferenceInValue(text)) return true;
    } else {
      return false;
    }
  }
}

/// Refused where it is declared, used or not: the parser tells nothing when one is used.
void XMLCALL OnEntityDeclared(void* data, const XML_Char* name, int isParameterEntity,
                              const XML_Char* value, int valueLength, const XML_Char* /*base*/,
                              const XML_Char* /*systemId*/, const XML_Char* /*publicId*/,
                              const XML_Char* /*notationName*/) {
  if (!isParameterEntity || value == nullptr) return;
  if (!HasReferenceInEntityValue({value, static_cast<std::size_t>(valueLength)})) return;
  EntryCollector& collector = CollectorOf(data);
  collector.refusal = Format(
      "the parameter entity '{0}' would put a parameter entity reference inside a declaration",
      name);
  XML_StopParser(collector.parser, XML_FALSE);
}

/// Files and hosts that a document names are never read. An entity used in the text is refused
/// at once; declarations kept elsewhere are passed over, so that what they would declare is
/// refused where it is used, and a document that uses none of it is read.
int XMLCALL SkipExternalEntity(XML_Parser /*parser*/, const XML_Char* context,
                               const XML_Char* /*base*/, const XML_Char* /*systemId*/,
                               const XML_Char* /*publicId*/) {
  // Only a parameter entity, the document's external declarations among them, has no context.
  if (context == nullptr) return XML_STATUS_OK;
  return XML_STATUS_ERROR;
}

Reading Read(std::string_view bytes) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate(nullptr), &XML_ParserFree);
  if (!parser) throw std::bad_alloc();
  EntryCollector collector{parser.get()};
  XML_SetUserData(parser.get(), &collector);
  XML_SetElementHandler(parser.get(), &OnStart, &OnEnd);
  XML_SetCharacterDataHandler(parser.get(), &OnText);
  XML_SetSkippedEntityHandler(parser.get(), &OnSkippedEntity);
  XML_SetEntityDeclHandler(parser.get(), &OnEntityDeclared);
  // Declarations that the document's own parameter entities hold are read; the parser bounds
  // how far entities may expand.
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_ALWAYS);
  XML_SetExternalEntityRefHandler(parser.get(), &SkipExternalEntity);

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
      return {{}, cause, XML_GetCurrentLineNumber(parser.get())};
    }
  } while (!bytes.empty());
  return {std::move(collector.entries), {}};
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

std::string ElementOf(const std::string& key, const std::string& value) {
  return "  <" + key + ">" + EscapedText(value) + "</" + key + ">\n";
}

std::string DocumentOf(const std::string& elements) {
  std::string text = "<?xml version=\"1.0\"?>\n";
  if (elements.empty()) {
    text += "<Properties />\n";
  } else {
    text += "<Properties>\n" + elements + "</Properties>\n";
  }
  return text;
}

/// Whether the reader gives the entry back as it was. A key that is not an element name to the
/// reader, or text that XML cannot hold, would make the whole file unreadable or read otherwise.
bool ReadsBack(const std::string& element, const std::string& key, const std::string& value) {
  const Reading reading = Read(DocumentOf(element));
  return reading.refusal.empty() && reading.entries == EntryList{{key, value}};
}

}  // namespace

void Properties::LoadToXML(const std::filesystem::path& path) {
  // Read whole before anything is set, so that a refused document changes nothing.
  const Reading reading = Read(ReadFile(path));
  if (!reading.refusal.empty()) {
    throw FormatError(Format("{0} cannot be read as XML: {1} on line {2}", path.string(),
                             reading.refusal, reading.line));
  }
  for (const auto& [key, value] : reading.entries) {
    SetString(key, value);
  }
}

void Properties::SaveToXML(const std::filesystem::path& path) const {
  std::string elements;
  for (const auto& [key, value] : entries_) {
    const std::string element = ElementOf(key, value);
    if (!ReadsBack(element, key, value)) {
      throw FormatError(Format("The property '{0}' cannot be written as an XML element", key));
    }
    elements += element;
  }
  FileHelper::WriteAllBytes(path, AsBytes(DocumentOf(elements)));
}

}  // namespace ZAvedureve
