#include "app/dialogs/loading_spinner.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/numeric.h"
#include "platform/scene/time.h"

namespace Tavo::Vazodez {

using namespace platform;

void LoadingSpinner::Describe(TypeBuilder<LoadingSpinner>& type) {
  type.Base<ScriptComponent>()
      .Field("rotateCount", &LoadingSpinner::rotateCount)
      .Field("speed", &LoadingSpinner::speed);
}

void LoadingSpinner::OnFrame() {
  const int count = std::max(rotateCount, 1);
  const int step = -360 / count;
  const auto stepsTaken = Truncate<std::int64_t>(Time::ExactNow() * speed * count) % count;
  GetTransform()->SetLocalEulerAngles({0, 0, static_cast<float>(step * stepsTaken)});
}

}  // namespace Tavo::Vazodez
