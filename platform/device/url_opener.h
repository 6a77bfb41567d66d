#pragma once

#include <string>

#include "platform/base/service.h"

namespace platform {

/// Hands web and "mailto:" links to the device's own programs; the host puts one in place as a
/// Service. Frame thread only.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  /// Returns at once. A link that nothing opens costs a warning line.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
