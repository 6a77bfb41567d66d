#pragma once

#include <memory>
#include <string>

#include "platform/desktop/window_system.h"
#include "platform/picture/picture.h"

namespace platform {

/// The desktop as a phone: a window, and the services of the devices behind it, which are in place
/// for as long as the host lasts. The engine is made after the host and goes before it.
class DesktopHost {
 public:
  /// Raises NotSupportedError without OpenGL.
  DesktopHost(WindowSystem& system, const std::string& title);
  ~DesktopHost();

  /// Takes in what has happened to the window and the devices, and runs one frame of the engine.
  void Step();

  /// Runs up to 60 frames a second until Application::Quit is called, the window is closed, or the
  /// process gets SIGINT or SIGTERM.
  void Run();

  /// What the window shows, with its children, in the display's own pixels.
  Picture Screenshot();

  /// How many textures take up the render device's memory.
  std::size_t TextureCount() const;

 private:
  struct Parts;

  void RunFrame();

  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
