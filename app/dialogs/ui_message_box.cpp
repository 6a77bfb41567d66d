#include "app/dialogs/ui_message_box.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void UIMessageBox::Describe(TypeBuilder<UIMessageBox>& type) {
  type.Base<Dialog>().Field("confirmTextGroup", &UIMessageBox::confirmTextGroup);
}

int UIMessageBox::Show(const std::string& message, std::string ok, float duration,
                       std::function<void()> callback) {
  if (!main()) return kNotShown;
  return main()->Tell(message, std::move(ok), Stay(duration), std::move(callback));
}

int UIMessageBox::Show(const std::string& message, const Ref<AudioClip>& clip, std::string ok,
                       std::function<void()> callback) {
  if (!main()) return kNotShown;
  return main()->Tell(message, std::move(ok), Stay(clip), std::move(callback));
}

int UIMessageBox::Tell(const std::string& message, std::string ok, const Stay& stay,
                       std::function<void()> callback) {
  return Present(message, {{confirmTextGroup, std::move(ok)}}, stay,
                 IgnoringAnswer(std::move(callback)));
}

}  // namespace Tavo::Vazodez
