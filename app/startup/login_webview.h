#pragma once

#include <string>

#include "framework/components/radio_group.h"
#include "platform/device/web_view.h"

namespace Tavo::Vazodez {

/// Shows the service's sign-in page for as long as it is enabled. Once the user has signed in, it
/// hands the cookies to the default application object and turns its radio item off.
class LoginWebview final : public ZAvedureve::SBehaviour {
 public:
  static constexpr std::string_view TAG = "LoginWebview";

  static void Describe(platform::TypeBuilder<LoginWebview>& type);

  void OpenLoginUrl();

  /// The address that was last started or loaded.
  const std::string& currentUrl() const { return currentUrl_; }

  platform::Ref<ZAvedureve::RadioItem> myRadioItem;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void OnCallbackStarted(const std::string& url);
  void OnCallbackLoaded(const std::string& url);
  void OnCallbackHttpError(const std::string& errorTxt);
  void OnCallbackError(const std::string& errorTxt);
  void OnCallbackJS(const std::string& value);

  platform::Ref<platform::WebView> webview_;
  std::string currentUrl_;
};

}  // namespace Tavo::Vazodez
