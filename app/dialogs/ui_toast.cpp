#include "app/dialogs/ui_toast.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void UIToast::Describe(TypeBuilder<UIToast>& type) {
  type.Base<Dialog>().Field("animator", &UIToast::animator);
}

int UIToast::Show(const std::string& message, float duration, std::function<void()> callback) {
  if (!main()) return kNotShown;
  return main()->Present(message, {}, Stay(duration), IgnoringAnswer(std::move(callback)));
}

int UIToast::Show(const std::string& message, const Ref<AudioClip>& clip,
                  std::function<void()> callback) {
  if (!main()) return kNotShown;
  return main()->Present(message, {}, Stay(clip), IgnoringAnswer(std::move(callback)));
}

void UIToast::OnShow() {
  if (animator) animator->SetTrigger("show");
}

}  // namespace Tavo::Vazodez
