/*
 * Finds the assets and runs the application from window to exit status. The services, the host,
 * the closing of the pool and the engine are locals of one guarded block, so they end in reverse
 * order, whether the loop finishes or an error is thrown.
 */
#include "platform/desktop/desktop_application.h"

#include <cstdlib>

#include "platform/base/console.h"
#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/base/thread_pool.h"
#include "platform/desktop/desktop_host.h"
#include "platform/net/curl_http_facility.h"
#include "platform/scene/engine.h"
#include "platform/storage/user_stores.h"

namespace platform {
namespace {

std::filesystem::path ProgramFile() { return std::filesystem::read_symlink("/proc/self/exe"); }

}  // namespace

std::filesystem::path FindAssetFolder() {
  const std::filesystem::path program = ProgramFile();
  // The first step drops the file name: /opt/app/bin/game tries /opt/app/bin/assets, then
  // /opt/app/assets. The loop ends at "/", once /assets has been tried.
  for (std::filesystem::path folder = program; folder.has_relative_path();) {
    folder = folder.parent_path();
    if (std::filesystem::is_directory(folder / "assets")) return folder / "assets";
  }
  throw IoError("There is no folder \"assets\" beside or above " + program.string());
}

int RunDesktopApplication(const std::string& title, ApplicationSettings settings,
                          const std::function<void()>& start) {
  const bool succeeded = RunGuarded([&] {
    if (settings.assetFolder.empty()) settings.assetFolder = FindAssetFolder();
    WindowSystem windowSystem(ProgramFile());
    const UserStores stores;
    CurlHttpFacility http;
    const ServiceScope<HttpFacility> httpScope(http);
    DesktopHost host(windowSystem, title);
    // Work on the pool may be using any of the services.
    const ScopeExit endThreads([] { ThreadPool::Shared().Close(); });
    const Engine engine(std::move(settings));
    start();
    host.Run();
  });
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace platform
