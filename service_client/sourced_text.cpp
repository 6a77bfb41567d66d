/*
 * Cuts and joins text while a list of source indices moves along with it. Of numbers the
 * characters from 0, and the other operations keep `text` and `from` equally long, which Slice
 * relies on when it cuts both by the same range.
 */
#include "service_client/sourced_text.h"

#include <numeric>

namespace CVA::Utils {

SourcedText SourcedText::Of(std::string_view source) {
  SourcedText whole{std::string(source), std::vector<std::size_t>(source.size())};
  std::iota(whole.from.begin(), whole.from.end(), 0);
  return whole;
}

// Half-open, and needs start <= end <= text.size(), since the iterators are not checked.
SourcedText SourcedText::Slice(std::size_t start, std::size_t end) const {
  return {text.substr(start, end - start), {from.begin() + start, from.begin() + end}};
}

void SourcedText::Append(const SourcedText& piece) {
  text += piece.text;
  from.insert(from.end(), piece.from.begin(), piece.from.end());
}

void SourcedText::Append(std::string_view added) {
  text += added;
  from.insert(from.end(), added.size(), kAdded);
}

std::vector<SourcedText> SourcedText::Split(char separator) const {
  std::vector<SourcedText> pieces;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != text.npos; start = end + 1) {
    pieces.push_back(Slice(start, end));
  }
  // Runs even when nothing is left, so "a," gives "a" and "", and an empty text gives one empty
  // piece.
  pieces.push_back(Slice(start, text.size()));
  return pieces;
}

// The pattern must not be empty, or the search would not advance. Replacing "; " by "," in "a; b"
// gives "a,b" with the indices 0, kAdded, 3.
SourcedText SourcedText::ReplaceAll(std::string_view pattern, std::string_view by) const {
  SourcedText replaced;
  std::size_t start = 0;
  for (std::size_t found; (found = text.find(pattern, start)) != text.npos;
       start = found + pattern.size()) {
    replaced.Append(Slice(start, found));
    replaced.Append(by);
  }
  replaced.Append(Slice(start, text.size()));
  return replaced;
}

}  // namespace CVA::Utils
