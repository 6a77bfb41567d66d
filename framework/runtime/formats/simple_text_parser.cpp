/*
 * Splits a text file into rows of key and optional value for the header's reading template, and
 * puts a comment above the rows that the writing template has already formatted.
 */
#include "framework/runtime/formats/simple_text_parser.h"

#include "framework/runtime/formats/file_helper.h"
#include "framework/runtime/formats/lines.h"

namespace ZAvedureve {

using platform::FileExists;
using platform::ReplaceAll;

std::vector<SimpleTextParser::Row> SimpleTextParser::ReadRows(const std::filesystem::path& path,
                                                              TextEncoding encoding) {
  if (!FileExists(path)) return {};

  // ReadAllLines would leave the preamble in the first line, and cut 16-bit characters in half.
  const std::string text = FileHelper::ReadAllText(path, encoding);
  std::vector<Row> rows;
  for (const std::string_view line : NonEmptyLines(text)) {
    if (line.starts_with('#')) continue;
    const std::size_t tab = line.find('\t');
    Row& row = rows.emplace_back();
    // Only the first tab splits, so "a\tb\tc" gives "a" and "b\tc". Without a tab the key is the
    // whole line and the value stays unset, unlike the empty value of "a\t".
    row.key = line.substr(0, tab);
    if (tab != line.npos) row.value = line.substr(tab + 1);
  }
  return rows;
}

void SimpleTextParser::WriteRows(const std::filesystem::path& path, std::string_view comment,
                                 std::string_view rows, TextEncoding encoding) {
  // "a\nb" becomes "#a\n#b\r\n", so reading skips both lines.
  std::string text = comment.empty() ? "" : "#" + ReplaceAll(comment, "\n", "\n#") + "\r\n";
  text += rows;
  FileHelper::WriteAllText(path, text, encoding, /*folderCheck=*/true);
}

}  // namespace ZAvedureve
