#pragma once

#include <filesystem>
#include <string_view>

#include "platform/scene/application.h"

namespace Tavo::Vazodez {

inline constexpr std::string_view kApplicationId = "example.tavo.connect";

/// What the app's engine is made with.
platform::ApplicationSettings AppSettings(std::filesystem::path assetFolder = {});

/// Starts the app in the current engine.
void Launch();

}  // namespace Tavo::Vazodez
