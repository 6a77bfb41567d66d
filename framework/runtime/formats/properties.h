#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/runtime/formats/ordered_map.h"
#include "framework/runtime/formats/text_encoding.h"

namespace ZAvedureve {

/// A settings file: texts by key, in the order in which the keys were first set. It is kept as
/// "key=value" lines with backslash escapes and "#" comments, or as XML. Loading adds to what is
/// there. Numbers are in the device's culture.
class Properties {
 public:
  using Entries = OrderedMap<std::string, std::string>;
  using value_type = Entries::value_type;
  using const_iterator = Entries::const_iterator;

  /// Unless a file begins with a byte-order mark.
  static constexpr TextEncoding PROPERTIES_ENCODING = TextEncoding::Latin1;

  Properties() = default;
  explicit Properties(const std::filesystem::path& path) { Load(path); }

  /// A missing file is only logged. A bad escape raises FormatError; the lines before it stay.
  void Load(const std::filesystem::path& path);
  void Load(std::istream& stream);

  /// The comment, the date, and the entries. The file's folder must exist.
  void Save(const std::filesystem::path& path, std::string_view comment = {}) const;
  std::string SaveToString(std::string_view comment = {}) const;

  /// One element for each entry, named by its key, and holding its value as text. FormatError is
  /// raised, and nothing is set, for a document that is not well-formed or that uses an entity it
  /// does not declare itself; entities and declarations kept elsewhere are never fetched. A
  /// parameter entity whose declarations would hold a parameter entity reference in an entity's
  /// value is refused where it is declared, even if it is never used. Saving raises FormatError,
  /// before the file is touched, for an entry that would not load back as it is: a key that is not
  /// an element name when read, or a value that XML cannot hold.
  void LoadToXML(const std::filesystem::path& path);
  void SaveToXML(const std::filesystem::path& path) const;

  /// What the indexer gives: it reads as GetString does, and assigning to it sets the entry.
  class Entry {
   public:
    operator const std::string&() const { return properties_.GetString(key_); }
    /// Its text form is the value's, wherever it is formatted or logged.
    const std::string& ToString() const { return properties_.GetString(key_); }
    bool operator==(std::string_view text) const { return properties_.GetString(key_) == text; }
    Entry& operator=(std::string_view value) {
      properties_.SetString(key_, value);
      return *this;
    }
    Entry& operator=(const Entry& other) { return *this = static_cast<const std::string&>(other); }

   private:
    friend Properties;
    Entry(Properties& properties, std::string_view key) : properties_(properties), key_(key) {}

    Properties& properties_;
    std::string key_;
  };

  /// Reading a missing key raises KeyNotFoundError, as GetString does.
  Entry operator[](std::string_view key) { return {*this, key}; }
  const std::string& operator[](std::string_view key) const { return GetString(key); }
  const std::string& GetString(std::string_view key) const;

  /// These give `fallback` for a missing key, and for a text that is not such a number.
  std::string GetString(std::string_view key, std::string_view fallback) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  /// Of the integers, only 1 is true.
  bool GetBool(std::string_view key, bool fallback = false) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetLong(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetBool(std::string_view key, bool value);

  bool Contains(std::string_view key) const { return entries_.Find(key) != nullptr; }
  void Clear() { entries_.Clear(); }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  void LoadLine(std::string_view line);

  Entries entries_;
  /// How much to reserve for the saved text.
  std::size_t loadedBufferSize_ = 1024;
};

}  // namespace ZAvedureve
