#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/formats/bytes.h"
#include "framework/runtime/formats/text_encoding.h"
#include "platform/base/file.h"
#include "platform/base/task.h"

/// Whole-file operations. They raise IoError, which for a missing file is a FileNotFoundError.
/// With `folderCheck`, the folders that lead to a file are made first. Any thread.
namespace ZAvedureve::FileHelper {

/// Other readers and writers are not locked out.
std::ifstream OpenRead(const std::filesystem::path& path);
/// Creates or truncates the file.
std::ofstream OpenWrite(const std::filesystem::path& path, bool folderCheck);

Bytes ReadAllBytes(const std::filesystem::path& path);

/// Skips the encoding's preamble where the bytes begin with it.
std::string ReadAllText(const std::filesystem::path& path,
                        TextEncoding encoding = TextEncoding::Utf8);
std::string ReadAllText(ByteView data, TextEncoding encoding = TextEncoding::Utf8);

/// The pieces between CR and LF bytes that are not empty, each decoded on its own. A preamble stays
/// in the first.
std::vector<std::string> ReadAllLines(const std::filesystem::path& path,
                                      TextEncoding encoding = TextEncoding::Utf8);

/// The same, read on a pool thread; an error ends the task.
platform::Task<Bytes> ReadAllBytesAsync(std::filesystem::path path);
platform::Task<std::string> ReadAllTextAsync(std::filesystem::path path,
                                             TextEncoding encoding = TextEncoding::Utf8);
platform::Task<std::vector<std::string>> ReadAllLinesAsync(
    std::filesystem::path path, TextEncoding encoding = TextEncoding::Utf8);

/// Begins with the encoding's preamble.
void WriteAllText(const std::filesystem::path& path, std::string_view text,
                  TextEncoding encoding = TextEncoding::Utf8, bool folderCheck = false);
void WriteAllBytes(const std::filesystem::path& path, ByteView bytes, bool folderCheck = false);

/// With "/" for each "\", the part before the last "/"; the whole when there is none.
std::string GetDirectoryName(std::string_view path);

/// Copies a tree into `destination`, replacing files of the same name. A file that cannot be copied
/// is logged and left out. Raises ArgumentError when `destination` is `source` or lies in it.
void CopyToDir(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace ZAvedureve::FileHelper
