/*
 * Keeps the live texts and a copy of what the file last held, both under one mutex. Load fills the
 * two, edits touch only the live one, and Save writes when they differ. A coding, where given,
 * works on the whole run of lines, outside the escaping.
 */
#include "platform/storage/text_table.h"

#include "platform/base/console.h"
#include "platform/base/file.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/uri.h"
#include "platform/storage/data_folder.h"

namespace platform {

std::optional<std::string> TextTable::Find(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  const auto entry = texts_.find(key);
  return entry == texts_.end() ? std::nullopt : std::optional(entry->second);
}

void TextTable::Set(std::string_view key, std::string_view text) {
  const std::lock_guard lock(mutex_);
  texts_[std::string(key)] = text;
}

void TextTable::Erase(std::string_view key) {
  const std::lock_guard lock(mutex_);
  texts_.erase(std::string(key));
}

void TextTable::Load(const std::filesystem::path& file, const Coding& decode) {
  const std::lock_guard lock(mutex_);
  try {
    if (!std::filesystem::exists(file)) return;
    const std::string bytes = ReadFile(file);
    // Neither map is assigned until decoding and parsing have succeeded, so a failure leaves both
    // as they were.
    texts_ = saved_ = FromLines(decode ? decode(bytes) : bytes);
  } catch (const std::exception& error) {
    Console::Error(Format("{0} is unreadable and counts as empty: {1}", file.string(), error));
  }
}

void TextTable::Save(const std::filesystem::path& file, const Coding& encode) {
  const std::lock_guard lock(mutex_);
  // Compares contents, so a text that was changed and then changed back costs no write.
  if (texts_ == saved_) return;
  const std::string lines = ToLines(texts_);
  ReplacePrivateFile(file, encode ? encode(lines) : lines);
  // Not reached if the write throws: the maps then still differ, and the next Save tries again.
  saved_ = texts_;
}

// One percent-encoded "key=text" a line: unlike JSON, this carries bytes that are not UTF-8.
std::string TextTable::ToLines(const Texts& texts) {
  // The separators '=' and line break must stay out of this list, or FromLines would split in the
  // wrong places.
  constexpr std::string_view kLegible = " \",/:[]{}";
  std::string lines;
  for (const auto& [key, text] : texts) {
    lines += EscapeData(key, kLegible) + '=' + EscapeData(text, kLegible) + '\n';
  }
  return lines;
}

TextTable::Texts TextTable::FromLines(std::string_view lines) {
  auto entries = Split(lines, '\n');
  // ToLines ends each line with a break, so "a=1\n" splits into "a=1" and an empty piece.
  if (!entries.back().empty()) throw FormatError("The last line is cut short");
  entries.pop_back();

  Texts texts;
  for (const std::string_view entry : entries) {
    const auto sides = Split(entry, '=');
    if (sides.size() != 2) throw FormatError("A line is not a key and a text");
    texts[Unescape(sides[0])] = Unescape(sides[1]);
  }
  return texts;
}

}  // namespace platform
