#pragma once

#include <filesystem>

#include "platform/base/error.h"

namespace platform {

class Stage;

/// Its message names the file and the place in it.
struct SceneFileError : Error {
  using Error::Error;
};

/// Builds the objects of a scene file, which is relative to the asset folder, and assigns all their
/// fields. docs/engine.md describes the format.
void ReadSceneFile(const std::filesystem::path& file, Stage& stage);

}  // namespace platform
