#include "app/dialogs/ui_confirm.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void UIConfirm::Describe(TypeBuilder<UIConfirm>& type) {
  type.Base<Dialog>()
      .Field("positiveTextGroup", &UIConfirm::positiveTextGroup)
      .Field("negativeTextGroup", &UIConfirm::negativeTextGroup)
      .Method("Ok", &UIConfirm::Ok)
      .Method("Cancel", &UIConfirm::Cancel);
}

int UIConfirm::Show(const std::string& message, std::string ok, std::string no, float duration,
                    std::function<void(bool)> callback) {
  if (!main()) return kNotShown;
  return main()->Ask(message, std::move(ok), std::move(no), Stay(duration), std::move(callback));
}

int UIConfirm::Show(const std::string& message, const Ref<AudioClip>& clip, std::string ok,
                    std::string no, std::function<void(bool)> callback) {
  if (!main()) return kNotShown;
  return main()->Ask(message, std::move(ok), std::move(no), Stay(clip), std::move(callback));
}

int UIConfirm::Ask(const std::string& message, std::string ok, std::string no, const Stay& stay,
                   Callback callback) {
  return Present(message, {{positiveTextGroup, std::move(ok)}, {negativeTextGroup, std::move(no)}},
                 stay, std::move(callback));
}

}  // namespace Tavo::Vazodez
