#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZAvedureve::Web {

/// Headers in the order in which they were added. A name finds the first header that is spelled so
/// in any letter case.
class HttpHeaders {
 public:
  using value_type = std::pair<std::string, std::string>;
  using const_iterator = std::vector<value_type>::const_iterator;

  std::optional<std::string> Get(std::string_view name) const;

  /// These three raise ArgumentError for a line break, which would begin another header. Set keeps
  /// a header's place and spelling; Add raises FormatError for a name that is there in the very
  /// same spelling.
  void Set(std::string_view name, std::string_view value);
  void SetIfMissing(std::string_view name, std::string_view value);
  void Add(std::string_view name, std::string_view value);

  void Remove(std::string_view name);

  const_iterator begin() const { return headers_.begin(); }
  const_iterator end() const { return headers_.end(); }

 private:
  const_iterator Find(std::string_view name) const;

  std::vector<value_type> headers_;
};

/// Raises ArgumentError for a text with a carriage return or a line feed in it.
void RequireOneLine(std::string_view text);

}  // namespace ZAvedureve::Web
