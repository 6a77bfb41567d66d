/*
 * Reads and writes the "key=value" text form and converts values to and from numbers. Loading
 * decodes the whole stream, cuts it into lines, splits each at its first unescaped blank or
 * separator, and unescapes the two halves apart. Saving runs the other way, escaping so that the
 * same split finds the same key and value. The typed getters and setters work on the stored texts
 * through Find and SetString, so a number is parsed anew at each read.
 */
#include "framework/runtime/formats/properties.h"

#include <array>
#include <charconv>

#include "framework/core/s_log.h"
#include "framework/runtime/formats/file_helper.h"
#include "framework/runtime/formats/lines.h"
#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/base/utf8.h"

namespace ZAvedureve {

namespace utf8 = platform::utf8;

using platform::DateTime;
using platform::FileExists;
using platform::Format;
using platform::FormatError;
using platform::IoError;
using platform::KeyNotFoundError;
using platform::Number;
using platform::ToText;
using platform::TryParse;

namespace {

constexpr std::string_view kBlanks = " \t\f", kSeparators = "=:";
/// The control characters that have an escape of their own, and its letters in the same order.
constexpr std::u16string_view kControls = u"\t\n\f\r", kControlLetters = u"tnfr";
// Unescaped, a leading '#' would turn an entry into a comment, and '=' or ':' would end a key
// early.
constexpr std::u16string_view kSpecials = u"!#:=\\";

enum class EscapedSpaces { All, First };

std::string Escaped(std::string_view text, EscapedSpaces spaces) {
  std::string escaped;
  for (const char16_t unit : utf8::ToUtf16(text)) {
    const bool isEscapedSpace = unit == ' ' && (spaces == EscapedSpaces::All || escaped.empty());
    if (const std::size_t control = kControls.find(unit); control != kControls.npos) {
      escaped += {'\\', static_cast<char>(kControlLetters[control])};
    } else if (unit < ' ' || unit > '~') {
      escaped += "\\u" + ToText(static_cast<std::uint16_t>(unit), "X4");
    } else {
      if (isEscapedSpace || kSpecials.find(unit) != kSpecials.npos) escaped += '\\';
      escaped += static_cast<char>(unit);
    }
  }
  return escaped;
}

// Parsing stops at the first character that is no hex digit or at the end of the text, so "12G4"
// and "12" both stop at 2 and are refused.
char16_t TakeHexUnit(std::string_view& text) {
  const std::string_view digits = text.substr(0, 4);
  std::uint16_t unit = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
  if (end - digits.data() != 4) throw FormatError("Malformed \\uxxxx encoding.");
  text.remove_prefix(4);
  return unit;
}

std::string Unescaped(std::string_view text) {
  // In 16-bit units, so that the two escapes of a surrogate pair find each other.
  std::u16string units;
  // Each pass copies the run before a backslash and then deals with the escape. For "a\:b" the
  // first pass takes "a" and drops the backslash; the ':' matches no case and stays, so the second
  // pass copies ":b".
  while (true) {
    const std::size_t backslash = text.find('\\');
    units += utf8::ToUtf16(text.substr(0, backslash));
    if (backslash == text.npos) return utf8::FromUtf16(units);
    text.remove_prefix(backslash + 1);
    if (text.empty()) throw FormatError("A line ends in an unpaired backslash.");

    // Any other character stands for itself, and is copied with the run that it begins.
    const char letter = text.front();
    if (const std::size_t control = kControlLetters.find(letter); control != kControls.npos) {
      units += kControls[control];
      text.remove_prefix(1);
    } else if (letter == 'u') {
      text.remove_prefix(1);
      units += TakeHexUnit(text);
    } else if (letter == '\\') {
      // An escaped backslash has to be taken off here, or the next pass would find it and treat it
      // as the start of another escape.
      units += u'\\';
      text.remove_prefix(1);
    }
  }
}

bool IsOneOf(std::string_view letters, char letter) { return letters.find(letter) != letters.npos; }

std::size_t KeyLength(std::string_view line) {
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (IsOneOf(kSeparators, line[at]) || IsOneOf(kBlanks, line[at])) return at;
    // Steps over the escaped character, so "a\=b=c" has a key of length 4, which unescapes to
    // "a=b". A backslash at the very end moves past the size, and the whole line is the key.
    if (line[at] == '\\') ++at;
  }
  return line.size();
}

std::string_view AfterBlanks(std::string_view text) {
  // Clamped because find gives npos for an all-blank text, and substr raises for a start beyond
  // the end.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

/// What follows the key, without the blanks and the one separator that lead to the value.
std::string_view ValueIn(std::string_view rest) {
  rest = AfterBlanks(rest);
  // One separator is dropped at most: for "k = = v" the value is "= v". Blanks after the value are
  // kept.
  return !rest.empty() && IsOneOf(kSeparators, rest.front()) ? AfterBlanks(rest.substr(1)) : rest;
}

std::string ReadToEnd(std::istream& stream) {
  std::string bytes;
  std::array<char, 4096> chunk;
  do {
    stream.read(chunk.data(), chunk.size());
    // The last read usually comes up short and sets both fail and eof, yet its bytes count, so
    // they are appended before the state is tested. A stop without eof is a real read error.
    bytes.append(chunk.data(), stream.gcount());
  } while (stream);
  if (!stream.eof()) throw IoError("Cannot read from the stream");
  return bytes;
}

// T comes from the fallback's type, so each getter's fallback also decides how the text is parsed.
template <Number T>
T NumberOr(const std::string* text, T fallback) {
  return text ? TryParse<T>(*text).value_or(fallback) : fallback;
}

}  // namespace

void Properties::Load(const std::filesystem::path& path) {
  if (!FileExists(path)) {
    SLog::ErrorFormatNT("[Properties Load] File Not Found '{0}'", path.string());
    return;
  }
  std::ifstream file = FileHelper::OpenRead(path);
  Load(file);
}

void Properties::Load(std::istream& stream) {
  const std::string bytes = ReadToEnd(stream);
  const TextEncoding encoding = EncodingOfPreamble(bytes).value_or(PROPERTIES_ENCODING);
  const std::string text = FileHelper::ReadAllText(AsBytes(bytes), encoding);
  // Counts afresh the UTF-8 size of the lines, comments included, plus 2 for each "\r\n". It is a
  // hint for SaveToString's reserve, and a wrong value costs no more than a reallocation or some
  // memory.
  loadedBufferSize_ = 0;
  for (const std::string_view line : NonEmptyLines(text)) {
    loadedBufferSize_ += line.size() + 2;
    // Judged before unescaping: a comment may hold any backslash, and "\#" begins a key.
    if (!line.starts_with('#')) LoadLine(line);
  }
}

void Properties::LoadLine(std::string_view line) {
  const std::size_t keyLength = KeyLength(line);
  std::string key = Unescaped(line.substr(0, keyLength));
  std::string value = Unescaped(ValueIn(line.substr(keyLength)));
  // An empty key, as from "=x", sets nothing, though a bad escape in that line has already raised.
  // A repeated key keeps its first place and takes the last value.
  if (!key.empty()) entries_.Set(std::move(key), std::move(value));
}

void Properties::Save(const std::filesystem::path& path, std::string_view comment) const {
  // The text is complete before the file is opened for writing.
  FileHelper::WriteAllText(path, SaveToString(comment), PROPERTIES_ENCODING);
}

std::string Properties::SaveToString(std::string_view comment) const {
  std::string text;
  text.reserve(loadedBufferSize_);
  for (const std::string_view line : NonEmptyLines(comment)) {
    text += Format("#{0}\r\n", Escaped(line, EscapedSpaces::First));
  }
  // The leading '#' makes Load pass over the date, as it does the comment lines, so neither
  // becomes an entry.
  text += Format("#{0}\r\n", DateTime::Now());
  for (const auto& [key, value] : entries_) {
    text +=
        Format("{0}={1}\r\n", Escaped(key, EscapedSpaces::All), Escaped(value, EscapedSpaces::All));
  }
  return text;
}

// The reference points into the map's own storage, so it must not be held across a Set, a Load or
// a Clear.
const std::string& Properties::GetString(std::string_view key) const {
  if (const std::string* value = entries_.Find(key)) return *value;
  throw KeyNotFoundError(Format("There is no property '{0}'", key));
}

std::string Properties::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = entries_.Find(key);
  return value ? *value : std::string(fallback);
}

int Properties::GetInt(std::string_view key, int fallback) const {
  return NumberOr(entries_.Find(key), fallback);
}

std::int64_t Properties::GetLong(std::string_view key, std::int64_t fallback) const {
  return NumberOr(entries_.Find(key), fallback);
}

float Properties::GetFloat(std::string_view key, float fallback) const {
  return NumberOr(entries_.Find(key), fallback);
}

bool Properties::GetBool(std::string_view key, bool fallback) const {
  // The fallback travels as 1 or 0, so it comes back unchanged for a missing key or a text such as
  // "yes", while a stored "2" gives false.
  return GetInt(key, fallback ? 1 : 0) == 1;
}

// The other setters end here. Overwriting a key leaves its place in the saved order as it was.
void Properties::SetString(std::string_view key, std::string_view value) {
  entries_.Set(std::string(key), std::string(value));
}

void Properties::SetInt(std::string_view key, int value) { SetString(key, ToText(value)); }

void Properties::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, ToText(value));
}

void Properties::SetFloat(std::string_view key, float value) { SetString(key, ToText(value)); }

void Properties::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

}  // namespace ZAvedureve
