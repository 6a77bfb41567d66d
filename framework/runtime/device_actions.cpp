#include "framework/runtime/device_actions.h"

#include "framework/runtime/inspector_marks.h"
#include "platform/base/date_time.h"
#include "platform/base/uri.h"
#include "platform/device/device_facts.h"
#include "platform/device/url_opener.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve {

using platform::Application;
using platform::DateTime;
using platform::DeviceFacts;
using platform::EscapeData;
using platform::Format;
using platform::Scenes;
using platform::ScriptComponent;
using platform::Service;
using platform::TypeBuilder;
using platform::UrlOpener;

namespace {

void OpenLink(const std::string& url) { Service<UrlOpener>::Get().Open(url); }

/// A URI's reserved characters stay, except "&" and "#", which would end the field.
std::string EscapeMailField(std::string_view text) { return EscapeData(text, ":/?[]@!$'()*+,;="); }

}  // namespace

void ApplicationQuit::Describe(TypeBuilder<ApplicationQuit>& type) {
  type.Base<SBehaviour>().Method("Do", &ApplicationQuit::Do).Method("Quit", &ApplicationQuit::Quit);
}

void LoadScene::Describe(TypeBuilder<LoadScene>& type) {
  type.Base<SBehaviour>()
      .Field("sceneName", &LoadScene::sceneName)
      .Method("Load", &LoadScene::Load);
}

void LoadScene::Load() { Scenes::Load(sceneName); }

void LoadSceneIndex::Describe(TypeBuilder<LoadSceneIndex>& type) {
  type.Base<SBehaviour>()
      .Field("sceneIndex", &LoadSceneIndex::sceneIndex)
      .Method("Load", &LoadSceneIndex::Load);
}

void LoadSceneIndex::Load() { Scenes::Load(sceneIndex); }

void OpenURL::Describe(TypeBuilder<OpenURL>& type) {
  type.Base<SBehaviour>().Field("url", &OpenURL::url).Method("Open", &OpenURL::Open);
}

void OpenURL::Open() { OpenLink(url); }

void OpenMarket::Describe(TypeBuilder<OpenMarket>& type) {
  type.Base<SBehaviour>()
      .Field("storeHost", &OpenMarket::storeHost)
      .Method("Open", &OpenMarket::Open, ButtonAttribute("", "Open"));
}

void OpenMarket::Open() {
  OpenLink(Format("https://{0}/store/apps/details?id={1}", storeHost,
                  Application::Settings().identifier));
}

void SendEmail::Describe(TypeBuilder<SendEmail>& type) {
  type.Base<ScriptComponent>()
      .Mark(DescriptionAttribute{"기기 정보를 담은 메일을 작성합니다."})
      .Field("to", &SendEmail::to, DescriptionAttribute{"받는 사람의 주소"})
      .Field("subject", &SendEmail::subject, DescriptionAttribute{"제목. {0}: 앱 식별자"})
      .Field("message", &SendEmail::message, DescriptionAttribute{"본문. {0}: 현재 시각"})
      .Method("Send", &SendEmail::Send);
}

void SendEmail::Send() {
  OpenLink(Format("mailto:{0}?subject={1}&body={2}", to,
                  EscapeMailField(Format(subject, Application::Settings().identifier)),
                  EscapeMailField(GetBody())));
}

std::string SendEmail::GetBody() const {
  std::string body = Format(message, DateTime::Now()) + "\r\n\r\n";
  for (const auto& [label, value] : DeviceFacts::Current().Lines()) {
    body += Format("{0}: {1}\r\n", label, value);
  }
  return body;
}

}  // namespace ZAvedureve
