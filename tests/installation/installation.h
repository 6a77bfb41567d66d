#pragma once

#include <optional>
#include <string>

#include "dev_service/dev_service.h"
#include "tests/installation/virtual_display.h"

namespace tests {

/// A copy of the real program, with a development service, a display, a camera and a home folder
/// of its own. It is known only from outside: by its pixels, its requests and its log.
class Installation {
 public:
  /// Colours of the theme.
  static constexpr Rgb kAccent = 0x5B5BF0, kAccentPale = 0xECECFE, kHighlight = 0xFFD66B,
                       kBackground = 0xF4F5FB;

  explicit Installation(int recordCount);

  dev_service::DevService& Service() { return service_; }
  const VirtualDisplay& Display() const { return display_; }

  void Launch();
  /// Of the launched program.
  pid_t ProcessId() const { return program_.value().Id(); }
  /// Gives its exit status, once its window has left the screen.
  int Quit();
  /// Of all launches.
  std::string Log() const;

  /// The camera sees the kiosk's present code from now on, even when the kiosk shows the next.
  void PhotographKiosk() const;

  /// With its field ready for keys.
  bool ShowsSignInPage() const;
  /// Undimmed and filled: with the photo, the experience and the first two records' pictures.
  bool ShowsHomePage() const;

 private:
  std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }
  bool ShowsPicture(Spot middle) const;

  TemporaryFolder folder_;
  dev_service::DevService service_;
  VirtualDisplay display_;
  std::optional<ChildProcess> program_;
};

}  // namespace tests
