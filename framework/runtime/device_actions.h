#pragma once

#include <string>

#include "framework/runtime/s_behaviour.h"

// Components with one operation each, for scene data to bind to a UI event.

namespace ZAvedureve {

class ApplicationQuit : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ApplicationQuit>& type);

  static void Quit() { platform::Application::Quit(); }
  void Do() { Quit(); }
};

class LoadScene : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<LoadScene>& type);

  virtual void Load();

  std::string sceneName;
};

class LoadSceneIndex : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<LoadSceneIndex>& type);

  virtual void Load();

  int sceneIndex = 0;
};

class OpenURL : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<OpenURL>& type);

  void Open();

  std::string url;
};

/// Opens this application's page in an app store.
class OpenMarket : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<OpenMarket>& type);

  void Open();

  /// The web host of the store that the build is published in; scene data sets the real one.
  std::string storeHost = "store.example";
};

/// Opens a prepared mail with a report on the device.
class SendEmail : public platform::ScriptComponent {
 public:
  static void Describe(platform::TypeBuilder<SendEmail>& type);

  void Send();

  std::string to;
  /// {0} is the application's identifier.
  std::string subject = "{0}";
  /// The start of the body; {0} is the local date and time.
  std::string message = "{0}";

 private:
  std::string GetBody() const;
};

}  // namespace ZAvedureve
