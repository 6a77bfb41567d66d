#include <memory>
#include <string>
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
