/*
 * Supplies the engine's settings and the app's start-up step. Launch registers the app's types
 * before it loads scene 0, the first entry of `scenes`.
 */
#include "app/launch.h"

#include "app/types.h"
#include "framework/runtime/application_callback.h"
#include "platform/scene/scenes.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

ApplicationSettings AppSettings(std::filesystem::path assetFolder) {
  return {.identifier = std::string(kApplicationId),
          .assetFolder = std::move(assetFolder),
          .scenes = {"scenes/Startup.json", "scenes/Main.json"}};
}

void Launch() {
  RegisterAppTypes();
  Scenes::Load(0);
  ApplicationCallback::Initialize();
}

}  // namespace Tavo::Vazodez
