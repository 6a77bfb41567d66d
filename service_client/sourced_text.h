#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CVA::Utils {

/// A text put together from pieces of a source text, which knows where each of its characters
/// stood in the source: so the log can mask in the source what a reader took for a value in the
/// pieces.
struct SourcedText {
  static constexpr std::size_t kAdded = std::string::npos;

  std::string text;
  /// For each character, its index in the source, or kAdded for one that the reader put in.
  std::vector<std::size_t> from;

  /// The whole source.
  static SourcedText Of(std::string_view source);

  SourcedText Slice(std::size_t start, std::size_t end) const;
  void Append(const SourcedText& piece);
  void Append(std::string_view added);
  /// The pieces between the separators, empty ones included.
  std::vector<SourcedText> Split(char separator) const;
  SourcedText ReplaceAll(std::string_view pattern, std::string_view by) const;
};

}  // namespace CVA::Utils
