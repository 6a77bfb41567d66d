#include "service_client/cookie.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"
#include "platform/base/uri.h"
#include "service_client/logger.h"
#include "service_client/r_time.h"

namespace CVA::Utils {
namespace {

using namespace platform;

constexpr std::string_view kEscapedMark = "; escaped";

bool IsAttributeName(std::string_view name) {
  constexpr std::array kNames{"expires",  "maxage", "max-age", "domain",
                              "httponly", "path",   "secure",  "samesite"};
  return std::ranges::any_of(kNames, [&](auto known) { return EqualsIgnoringCase(name, known); });
}

void AddPiece(std::vector<std::string>& entries, std::string_view piece) {
  if (piece.starts_with(' ')) piece.remove_prefix(1);
  const std::size_t equals = piece.find('=');
  if (equals != piece.npos && !IsAttributeName(piece.substr(0, equals))) {
    entries.emplace_back(piece);
  } else if (!piece.empty() && !entries.empty()) {
    entries.back().append("; ").append(piece);
  }
}

struct Pair {
  std::string_view name, value;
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
      pairs.push_back({word, {}});
    }
    entry.remove_prefix(std::max<std::size_t>(word.size(), 1));
  }
  return pairs;
}

DateTime ReadExpiry(std::string_view text) {
  const auto time = DateTime::TryParse(text);
  if (!time) return RTime::Now() + std::chrono::days(2);
  return time->Kind() == DateTimeKind::Utc ? time->ToLocalTime() : *time;
}

void ApplyAttribute(Cookie& cookie, const Pair& attribute) {
  const std::string name = ToLower(Trim(attribute.name));
  if (name == "domain") cookie.Domain = attribute.value;
  if (name == "expires") cookie.Expires = ReadExpiry(attribute.value);
  if (name == "path") cookie.Path = attribute.value;
  if (name == "secure") cookie.Secure = true;
  if (name == "httponly") cookie.HttpOnly = true;
}

/// The marks that part two cookies, as the jar reads each form.
std::string_view CookieSeparators(std::string_view text, MaskedCookies::Form form) {
  switch (form) {
    case MaskedCookies::Form::CookieHeader: return ";";
    case MaskedCookies::Form::SetCookieHeader: return ",";
    case MaskedCookies::Form::Saved: break;
  }
  // As SplitSavedCookies reads them: the present form ends with a comma.
  if (text.ends_with(',')) return ",";
  if (Contains(text, ",")) return ",|";
  return ";|";
}

std::string WithCommas(std::string text, std::initializer_list<std::string_view> separators) {
  for (const std::string_view separator : separators) text = ReplaceAll(text, separator, ",");
  return text;
}

}  // namespace

std::vector<std::string> SplitCookies(std::string_view text) {
  std::vector<std::string> entries;
  for (const std::string_view piece : Split(text, ';')) {
    const auto parts = Split(piece, ',');
    for (const std::string_view part : parts) {
      // The comma behind the weekday of an expiry separates nothing.
      if (parts.size() > 1 && !entries.empty() && Contains(ToLower(entries.back()), "expires=")) {
        entries.back().append(",").append(part);
      } else {
        AddPiece(entries, part);
      }
    }
  }
  return entries;
}

Cookie CreateCookie(std::string_view entry) {
  const std::vector<Pair> pairs = PairsOf(entry);
  if (pairs.empty() || Trim(pairs.front().name).empty()) throw FormatError("A cookie has no name");

  Cookie cookie{std::string(Trim(pairs.front().name)), std::string(Trim(pairs.front().value))};
  for (const Pair& attribute : std::span(pairs).subspan(1)) ApplyAttribute(cookie, attribute);
  Logger::Trace(
      "[CookieMng] CreateCookie "
      "(name:{0}/value:***/expires:{1}/domain:{2}/path:{3}/secure:{4}/httponly:{5})",
      cookie.Name, cookie.Expires, cookie.Domain, cookie.Path, cookie.Secure, cookie.HttpOnly);
  return cookie;
}

std::string SavedEntry(const Cookie& cookie) {
  std::string entry = cookie.Name + '=' + cookie.Value;
  const bool needsEscaping = Contains(entry, ",");
  if (needsEscaping) entry = EscapeData(cookie.Name) + '=' + EscapeData(cookie.Value);
  if (cookie.Expires != DateTime()) entry += "; expires=" + cookie.Expires.ToString("yyyy-MM-dd");
  if (needsEscaping) entry += kEscapedMark;
  return entry + ',';
}

std::vector<std::string> SplitSavedCookies(std::string_view text) {
  // The present form always ends with a comma, and there a "|" belongs to its value.
  std::string listed(text);
  if (!Contains(text, ",")) listed = WithCommas(listed, {"; ", " ;", ";"});
  if (!text.ends_with(',')) listed = WithCommas(listed, {";|", "; |", "|"});

  std::vector<std::string> entries;
  for (const std::string_view piece : Split(listed, ',')) {
    if (Trim(piece).empty()) continue;
    // No name begins with a blank, but the rest of a date behind its weekday does.
    if (piece.starts_with(' ') && !entries.empty()) {
      entries.back().append(",").append(piece);
    } else {
      entries.emplace_back(piece);
    }
  }
  return entries;
}

void UnescapeSaved(std::string_view entry, Cookie& cookie) {
  if (!entry.ends_with(kEscapedMark)) return;
  cookie.Name = Unescape(cookie.Name);
  cookie.Value = Unescape(cookie.Value);
}

std::string MaskedCookies::ToString() const {
  // Every piece is masked but an attribute, named as one behind the ";" that follows its cookie,
  // and the rest of an expiry's date.
  const std::string_view cookieSeparators = CookieSeparators(text, form);
  // Where ";" parts no two cookies, it brings in an attribute of the cookie before it.
  const bool hasAttributes = !Contains(cookieSeparators, ";");
  const std::string separators = std::string(cookieSeparators) + ";";

  std::string masked;
  char before = ',';  // The text begins with a cookie.
  bool isInDate = false;
  for (std::string_view rest = text;;) {
    const std::string_view piece = rest.substr(0, rest.find_first_of(separators));
    const std::size_t equals = piece.find('=');
    const std::string_view name = Trim(piece.substr(0, equals));
    const bool isAttribute = hasAttributes && before == ';' && IsAttributeName(name);
    // An expiry's date goes on behind the comma and the blank that follow its weekday.
    const bool isRestOfDate =
        isInDate && before == ',' && piece.starts_with(' ') && equals == piece.npos;
    if (isAttribute || isRestOfDate || Trim(piece).empty()) {
      masked += piece;
    } else if (equals == piece.npos) {
      masked += "***";
    } else {
      masked.append(piece.substr(0, equals)).append("=***");
    }
    if (piece.size() == rest.size()) return masked;

    before = rest[piece.size()];
    masked += before;
    isInDate = isAttribute && EqualsIgnoringCase(name, "expires");
    rest.remove_prefix(piece.size() + 1);
  }
}

}  // namespace CVA::Utils
