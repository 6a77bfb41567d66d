#include "framework/runtime/formats/file_helper.h"

#include <algorithm>

#include "framework/core/s_log.h"
#include "framework/runtime/formats/lines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace ZAvedureve::FileHelper {

using platform::ArgumentError;
using platform::FileNotFoundError;
using platform::Format;
using platform::IoError;
using platform::MoveToPool;
using platform::ReadFile;
using platform::ReplaceAll;
using platform::Task;
using platform::ThrowLastFileError;

namespace {

namespace fs = std::filesystem;

/// Runs `action` with the standard library's file errors turned into the project's.
template <class Action>
void RaisingIoError(Action action) {
  try {
    action();
  } catch (const fs::filesystem_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) throw FileNotFoundError(error.what());
    throw IoError(error.what());
  }
}

/// Whether `path` is `folder` or lies in it, by whatever links either is reached.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path outer = fs::canonical(folder), inner = fs::weakly_canonical(fs::absolute(path));
  return std::ranges::mismatch(outer, inner).in1 == outer.end();
}

void CopyFile(const fs::path& source, const fs::path& target) {
  try {
    std::error_code ignored;
    // Where the source is a link to the target, removing that would lose the only copy.
    if (fs::equivalent(source, target, ignored)) return;
    if (!fs::is_directory(target, ignored)) fs::remove(target, ignored);
    fs::copy_file(source, target);
  } catch (const fs::filesystem_error& error) {
    SLog::PrintStackTrace(IoError(error.what()), "FileHelper");
  }
}

void CopyTree(const fs::path& source, const fs::path& destination) {
  if (IsWithin(destination, source)) {
    throw ArgumentError(
        Format("Cannot copy {0} into itself, at {1}", source.string(), destination.string()));
  }
  fs::create_directories(destination);

  std::vector<fs::path> folders, files;
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    (entry.is_directory() ? folders : files).push_back(entry.path().filename());
  }
  for (const fs::path& name : folders) CopyTree(source / name, destination / name);
  for (const fs::path& name : files) CopyFile(source / name, destination / name);
}

}  // namespace

std::ifstream OpenRead(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) ThrowLastFileError("read", path);
  return file;
}

std::ofstream OpenWrite(const fs::path& path, bool folderCheck) {
  if (folderCheck && path.has_parent_path()) {
    RaisingIoError([&] { fs::create_directories(path.parent_path()); });
  }
  std::ofstream file(path, std::ios::binary);
  if (!file) ThrowLastFileError("write", path);
  return file;
}

Bytes ReadAllBytes(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  return {bytes.begin(), bytes.end()};
}

std::string ReadAllText(const fs::path& path, TextEncoding encoding) {
  return ReadAllText(AsBytes(ReadFile(path)), encoding);
}

std::string ReadAllText(ByteView data, TextEncoding encoding) {
  std::string_view bytes = AsChars(data);
  if (bytes.starts_with(Preamble(encoding))) bytes.remove_prefix(Preamble(encoding).size());
  return DecodeText(bytes, encoding);
}

std::vector<std::string> ReadAllLines(const fs::path& path, TextEncoding encoding) {
  const std::string bytes = ReadFile(path);
  std::vector<std::string> lines;
  for (const std::string_view line : NonEmptyLines(bytes)) {
    lines.push_back(DecodeText(line, encoding));
  }
  return lines;
}

Task<Bytes> ReadAllBytesAsync(fs::path path) {
  co_await MoveToPool();
  co_return ReadAllBytes(path);
}

Task<std::string> ReadAllTextAsync(fs::path path, TextEncoding encoding) {
  co_await MoveToPool();
  co_return ReadAllText(path, encoding);
}

Task<std::vector<std::string>> ReadAllLinesAsync(fs::path path, TextEncoding encoding) {
  co_await MoveToPool();
  co_return ReadAllLines(path, encoding);
}

void WriteAllText(const fs::path& path, std::string_view text, TextEncoding encoding,
                  bool folderCheck) {
  const std::string bytes = std::string(Preamble(encoding)) + EncodeText(text, encoding);
  WriteAllBytes(path, AsBytes(bytes), folderCheck);
}

void WriteAllBytes(const fs::path& path, ByteView bytes, bool folderCheck) {
  std::ofstream file = OpenWrite(path, folderCheck);
  file << AsChars(bytes);
  file.close();
  if (!file) ThrowLastFileError("write", path);
}

std::string GetDirectoryName(std::string_view path) {
  const std::string slashed = ReplaceAll(path, "\\", "/");
  return slashed.substr(0, slashed.rfind('/'));
}

void CopyToDir(const fs::path& source, const fs::path& destination) {
  RaisingIoError([&] { CopyTree(source, destination); });
}

}  // namespace ZAvedureve::FileHelper
