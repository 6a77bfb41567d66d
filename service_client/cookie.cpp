#include "service_client/cookie.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/base/text.h"
#include "platform/base/uri.h"
#include "service_client/logger.h"
#include "service_client/r_time.h"
#include "service_client/sourced_text.h"

namespace CVA::Utils {
namespace {

using namespace platform;

constexpr std::string_view kEscapedMark = "; escaped";

std::vector<std::string> TextsOf(const std::vector<SourcedText>& entries) {
  std::vector<std::string> texts;
  for (const SourcedText& entry : entries) texts.push_back(entry.text);
  return texts;
}

/// Blanks around a name count for nothing, as they do for a cookie's name.
std::string_view NameOf(std::string_view piece) { return Trim(piece.substr(0, piece.find('='))); }

bool IsAttributeName(std::string_view name) {
  constexpr std::array kNames{"expires",  "maxage", "max-age", "domain",
                              "httponly", "path",   "secure",  "samesite"};
  return std::ranges::any_of(kNames, [&](auto known) { return EqualsIgnoringCase(name, known); });
}

/// "expires" right in front of its "=". Blanks there make the name another one to the reader,
/// which then cuts the piece at its commas.
bool IsExpiry(std::string_view piece) {
  const std::size_t equals = piece.find('=');
  if (equals == piece.npos) return false;
  const std::string_view name = Trim(piece.substr(0, equals));
  return EqualsIgnoringCase(name, "expires") && name.data() + name.size() == piece.data() + equals;
}

void AddPiece(std::vector<SourcedText>& entries, SourcedText piece) {
  if (piece.text.starts_with(' ')) piece = piece.Slice(1, piece.text.size());
  if (Contains(piece.text, "=") && !IsAttributeName(NameOf(piece.text))) {
    entries.push_back(std::move(piece));
  } else if (!piece.text.empty() && !entries.empty()) {
    entries.back().Append("; ");
    entries.back().Append(piece);
  }
}

std::vector<SourcedText> SetCookieEntries(std::string_view text) {
  std::vector<SourcedText> entries;
  for (const SourcedText& piece : SourcedText::Of(text).Split(';')) {
    // Commas part cookies, but in an expiry behind a ";": there one follows the date's weekday.
    if (!entries.empty() && IsExpiry(piece.text)) {
      AddPiece(entries, piece);
    } else {
      for (const SourcedText& part : piece.Split(',')) AddPiece(entries, part);
    }
  }
  return entries;
}

SourcedText WithCommas(SourcedText text, std::initializer_list<std::string_view> separators) {
  for (const std::string_view separator : separators) text = text.ReplaceAll(separator, ",");
  return text;
}

std::vector<SourcedText> SavedEntries(std::string_view text) {
  // The present form always ends with a comma, and there a "|" belongs to its value.
  SourcedText listed = SourcedText::Of(text);
  if (!Contains(text, ",")) listed = WithCommas(std::move(listed), {"; ", " ;", ";"});
  if (!text.ends_with(',')) listed = WithCommas(std::move(listed), {";|", "; |", "|"});

  std::vector<SourcedText> entries;
  for (SourcedText& piece : listed.Split(',')) {
    if (Trim(piece.text).empty()) continue;
    // No name begins with a blank, but the rest of a date behind its weekday does.
    if (piece.text.starts_with(' ') && !entries.empty()) {
      entries.back().Append(",");
      entries.back().Append(piece);
    } else {
      entries.push_back(std::move(piece));
    }
  }
  return entries;
}

/// Whether "name=value" in a saved text gives the same name and value: not where a comma parts it,
/// the name goes on behind a "=", the value ends at a ";" or blanks at an end are trimmed.
bool ReadsBackAsItIs(const Cookie& cookie) {
  return !Contains(cookie.Name + cookie.Value, ",") && !Contains(cookie.Name, "=") &&
         !Contains(cookie.Value, ";") && Trim(cookie.Name) == cookie.Name &&
         Trim(cookie.Value) == cookie.Value;
}

struct Pair {
  std::string_view name;
  /// None for a flag.
  std::optional<std::string_view> value;
};

/// A name is everything up to the next "=", so a flag in front of a pair is lost in that pair's
/// name. Only the flags behind the last pair count.
std::vector<Pair> PairsOf(std::string_view entry) {
  std::vector<Pair> pairs;
  for (std::size_t equals; (equals = entry.find('=')) != entry.npos;) {
    const std::size_t end = std::min(entry.find(';', equals), entry.size());
    pairs.push_back({entry.substr(0, equals), entry.substr(equals + 1, end - equals - 1)});
    entry.remove_prefix(std::min(end + 1, entry.size()));
  }
  const auto isInWord = [](char one) { return IsLetter(one) || IsDigit(one) || one == '_'; };
  while (!entry.empty()) {
    const std::string_view word(entry.begin(), std::ranges::find_if_not(entry, isInWord));
    if (EqualsIgnoringCase(word, "secure") || EqualsIgnoringCase(word, "httponly")) {
      pairs.push_back({word, std::nullopt});
    }
    entry.remove_prefix(std::max<std::size_t>(word.size(), 1));
  }
  return pairs;
}

std::optional<DateTime> ReadDate(std::string_view text) {
  const auto time = DateTime::TryParse(text);
  if (time && time->Kind() == DateTimeKind::Utc) return time->ToLocalTime();
  return time;
}

/// A text that is no date gives two days from now.
DateTime ReadExpiry(std::string_view text) {
  return ReadDate(text).value_or(RTime::Now() + std::chrono::days(2));
}

void ApplyAttribute(Cookie& cookie, const Pair& attribute) {
  const std::string name = ToLower(Trim(attribute.name));
  const std::string_view value = attribute.value.value_or("");
  if (name == "domain") cookie.Domain = value;
  if (name == "expires") cookie.Expires = ReadExpiry(value);
  if (name == "path") cookie.Path = value;
  if (name == "secure") cookie.Secure = true;
  if (name == "httponly") cookie.HttpOnly = true;
}

/// Whether the log may show an attribute's value: not an expiry that is no date, nor the value of
/// a name that no attribute has, since either may well hold a cookie's value.
bool IsShown(std::string_view attributeName, std::string_view value) {
  const std::string_view name = Trim(attributeName);
  if (EqualsIgnoringCase(name, "expires")) return ReadDate(value).has_value();
  return IsAttributeName(name);
}

struct Range {
  std::size_t begin = 0, end = 0;
};

/// Where the values of an entry stand in the source. Made in one walk over the entry, so that
/// masking takes time in proportion to the text's length.
class SourceRanges {
 public:
  explicit SourceRanges(const SourcedText& entry) : entry_(entry), ends_(entry.text.size() + 1) {
    for (std::size_t index = 0; index < entry.text.size(); ++index) {
      if (entry.from[index] == SourcedText::kAdded) {
        ends_[index + 1] = ends_[index];
      } else {
        ends_[index + 1] = entry.from[index] + 1;
      }
    }
  }

  /// From behind the last character in front of the value that comes from the source (its "="),
  /// to behind its own last one that does.
  Range Of(std::string_view value) const {
    const auto start = static_cast<std::size_t>(value.data() - entry_.text.data());
    return {ends_[start], ends_[start + value.size()]};
  }

 private:
  const SourcedText& entry_;
  /// For each index, where in the source the characters in front of it end: behind the last one
  /// of them that comes from there, or 0.
  std::vector<std::size_t> ends_;
};

std::vector<SourcedText> EntriesOf(std::string_view text, MaskedCookies::Form form) {
  switch (form) {
    case MaskedCookies::Form::SetCookieHeader: return SetCookieEntries(text);
    case MaskedCookies::Form::Saved: return SavedEntries(text);
    case MaskedCookies::Form::Entry: break;
  }
  return {SourcedText::Of(text)};
}

}  // namespace

std::vector<std::string> SplitCookies(std::string_view text) {
  return TextsOf(SetCookieEntries(text));
}

Cookie CreateCookie(std::string_view entry) {
  const std::vector<Pair> pairs = PairsOf(entry);
  if (pairs.empty() || Trim(pairs.front().name).empty()) throw FormatError("A cookie has no name");

  Cookie cookie{std::string(Trim(pairs.front().name)),
                std::string(Trim(pairs.front().value.value_or("")))};
  for (const Pair& attribute : std::span(pairs).subspan(1)) ApplyAttribute(cookie, attribute);
  Logger::Trace(
      "[CookieMng] CreateCookie "
      "(name:{0}/value:***/expires:{1}/domain:{2}/path:{3}/secure:{4}/httponly:{5})",
      cookie.Name, cookie.Expires, cookie.Domain, cookie.Path, cookie.Secure, cookie.HttpOnly);
  return cookie;
}

std::string SavedEntry(const Cookie& cookie) {
  std::string entry = cookie.Name + '=' + cookie.Value;
  const bool needsEscaping = !ReadsBackAsItIs(cookie);
  if (needsEscaping) entry = EscapeData(cookie.Name) + '=' + EscapeData(cookie.Value);
  if (cookie.Expires != DateTime()) entry += "; expires=" + cookie.Expires.ToString("yyyy-MM-dd");
  if (needsEscaping) entry += kEscapedMark;
  return entry + ',';
}

std::vector<std::string> SplitSavedCookies(std::string_view text) {
  return TextsOf(SavedEntries(text));
}

Cookie CreateSavedCookie(std::string_view entry) {
  Cookie cookie = CreateCookie(entry);
  if (entry.ends_with(kEscapedMark)) {
    cookie.Name = Unescape(cookie.Name);
    cookie.Value = Unescape(cookie.Value);
  }
  return cookie;
}

std::string MaskedCookies::ToString() const {
  std::string masked;
  std::size_t written = 0;  // The source is in `masked` up to here.
  for (const SourcedText& entry : EntriesOf(text, form)) {
    const std::vector<Pair> pairs = PairsOf(entry.text);
    const SourceRanges ranges(entry);
    for (const Pair& pair : pairs) {
      const bool isCookie = &pair == &pairs.front();
      if (!pair.value || (!isCookie && IsShown(pair.name, *pair.value))) continue;
      const Range range = ranges.Of(*pair.value);
      const std::size_t begin = std::max(range.begin, written);
      masked.append(text.substr(written, begin - written)).append("***");
      written = std::max(range.end, begin);
    }
  }
  return masked.append(text.substr(written));
}

}  // namespace CVA::Utils
