#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/scene/application.h"

namespace platform {

/// The nearest folder named "assets" beside or above the running program. Raises IoError.
std::filesystem::path FindAssetFolder();

/// All of a main(): opens the window, puts the real services in place, makes the engine, calls
/// `start` to register types and load the first scene, and runs frames until the application ends.
/// An empty asset folder stands for FindAssetFolder. Gives the exit status, which is 1 after an
/// error that it has written to the console. Once in a process.
int RunDesktopApplication(const std::string& title, ApplicationSettings settings,
                          const std::function<void()>& start);

}  // namespace platform
