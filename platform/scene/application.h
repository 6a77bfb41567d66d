#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/service.h"

namespace platform {

struct ApplicationSettings {
  /// In reverse-domain form.
  std::string identifier;
  std::filesystem::path assetFolder;
  /// In build order, relative to the asset folder.
  std::vector<std::filesystem::path> scenes;
};

/// The running application. Frame thread only.
class Application {
 public:
  explicit Application(ApplicationSettings settings) : settings_(std::move(settings)) {}

  static const ApplicationSettings& Settings() { return Service<Application>::Get().settings_; }

  /// Asks the host to end the application after this frame.
  static void Quit() { Service<Application>::Get().quitRequested_ = true; }
  static bool IsQuitRequested() { return Service<Application>::Get().quitRequested_; }

  /// For the host: a change is passed on to the running behaviours at once.
  static void ReportPause(bool paused);
  static void ReportFocus(bool focused);

 private:
  ApplicationSettings settings_;
  bool quitRequested_ = false, paused_ = false, focused_ = true;
  ServiceScope<Application> scope_{*this};
};

}  // namespace platform
