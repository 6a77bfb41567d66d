/*
 * Stores pause and focus changes reported by the host, then announces them to the lifecycle; a
 * report that changes nothing ends early.
 */
#include "platform/scene/application.h"

#include "platform/scene/lifecycle.h"

namespace platform {

void Application::ReportPause(bool paused) {
  if (std::exchange(Service<Application>::Get().paused_, paused) == paused) return;
  Lifecycle::AnnouncePause(paused);
}

void Application::ReportFocus(bool focused) {
  if (std::exchange(Service<Application>::Get().focused_, focused) == focused) return;
  Lifecycle::AnnounceFocus(focused);
}

}  // namespace platform
