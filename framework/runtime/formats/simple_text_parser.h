#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/formats/ordered_map.h"
#include "framework/runtime/formats/text_encoding.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"

namespace ZAvedureve {

/// A dictionary as a text file: a key, a tab and a value on each line, and "#" before a comment.
/// Nothing is escaped. Numbers are in the device's culture.
class SimpleTextParser {
 public:
  /// Empty when there is no such file. A line without a tab has the default value, and so has an
  /// element that is no string, bool or number. A bool is true when it begins with one of "1ytT".
  /// Raises FormatError or OverflowError for a bad number and ArgumentError for a repeated key.
  template <class Key, class Mapped>
  static OrderedMap<Key, Mapped> ReadFileDictionary(const std::filesystem::path& path,
                                                    TextEncoding encoding = TextEncoding::Utf8) {
    OrderedMap<Key, Mapped> dictionary;
    for (const Row& row : ReadRows(path, encoding)) {
      Key key = ParseElement<Key>(row.key);
      if (dictionary.Find(key))
        throw platform::ArgumentError(platform::Format("The key '{0}' occurs twice", row.key));
      dictionary.Set(std::move(key), row.value ? ParseElement<Mapped>(*row.value) : Mapped());
    }
    return dictionary;
  }

  /// Takes any range of pairs, and makes the folders that lead to the file.
  template <class Dictionary>
  static void WriteFileDictionary(const std::filesystem::path& path, const Dictionary& dictionary,
                                  std::string_view comment = {},
                                  TextEncoding encoding = TextEncoding::Utf8) {
    std::string rows;
    for (const auto& [key, value] : dictionary)
      rows += platform::Format("{0}\t{1}\r\n", key, value);
    WriteRows(path, comment, rows, encoding);
  }

 private:
  struct Row {
    std::string key;
    std::optional<std::string> value;
  };

  template <class T>
  static T ParseElement(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) {
      return text;
    } else if constexpr (std::same_as<T, bool>) {
      return text.find_first_of("1ytT") == 0;
    } else if constexpr (platform::Number<T>) {
      return platform::Parse<T>(text);
    } else {
      return T();
    }
  }

  static std::vector<Row> ReadRows(const std::filesystem::path& path, TextEncoding encoding);
  static void WriteRows(const std::filesystem::path& path, std::string_view comment,
                        std::string_view rows, TextEncoding encoding);
};

}  // namespace ZAvedureve
