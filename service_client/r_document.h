#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"

namespace CVA::Document {

struct DocumentFile {
  std::int64_t Id = 0;
  std::string FileName, Url;
  std::int32_t Size = 0, Width = 0, Height = 0, Downloaded = 0;
  platform::DateTime CreateTime;

  bool operator==(const DocumentFile&) const = default;
};

/// A post of the service.
struct RDocument {
  std::int64_t Id = 0;
  std::string CategoryId, UserId, UserName, Subject, Content, Summary;
  platform::DateTime CreationTime, ModifiedTime;
  /// A picture's address: absolute, or a path under the service's host.
  std::string Thumbnail;
  std::int32_t CommentCount = 0, HitCount = 0, GoodCount = 0, BadCount = 0;
  std::vector<DocumentFile> Files;
  std::optional<std::int64_t> GroupDocumentId, ParentDocumentId;

  bool operator==(const RDocument&) const = default;
};

}  // namespace CVA::Document
