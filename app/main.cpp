/*
 * Runs the app on the desktop, with Launch as its start callback.
 */
#include "app/launch.h"
#include "platform/desktop/desktop_application.h"

int main() {
  using namespace Tavo::Vazodez;
  return RunDesktopApplication("Tavo Connect", AppSettings(), Launch);
}
