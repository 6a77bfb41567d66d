#include "framework/core/s_log.h"

namespace ZAvedureve {

SLogger& SLog::Default() {
  // Never destroyed: threads log while the process exits.
  static SLogger& logger = *new SLogger(DEFAULT_TAG);
  return logger;
}

std::string SLog::TagText(const LogValue& tag) {
  return tag.IsMissing() ? Default().Tag() : tag.ToString();
}

void SLog::Write(SLogType level, const LogValue& tag, const LogValue& message) {
  if (!SLogger::Passes(level)) return;
  Default().Log(level, TagText(tag), message.IsMissing() ? " " : message.ToString());
}

}  // namespace ZAvedureve
