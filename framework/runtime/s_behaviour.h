#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/core/s_log.h"
#include "framework/core/string_builder_extension.h"
#include "platform/scene/engine.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/script_component.h"

namespace ZAvedureve {

/// The base of the framework's and the app's components. Frame thread only.
class SBehaviour : public platform::ScriptComponent {
 public:
  /// Whether the editor's diagnostics are built in.
  static constexpr bool kEditor = TAVO_EDITOR;

  static void Describe(platform::TypeBuilder<SBehaviour>& type);

  /// Stops the fiber that the variable names, if any, and clears it.
  void TryStopFiber(platform::FiberHandle& handle);
  /// The same, then starts `fiber` into the variable.
  void RestartFiber(platform::FiberHandle& handle, platform::Fiber fiber);
  /// The action is dropped if this object is inactive or destroyed by then.
  void InvokeNextFrame(std::function<void()> action);

  /// Null for a plain transform.
  platform::Ref<platform::RectTransform> rectTransform() const { return GetTransform()->AsRect(); }

  static float rndValue();
  static float rndRange(float min, float max);
  /// A whole number below `max`.
  static float rndRange(int min, int max);
  /// On the line between the two, not in the box that they span.
  static platform::Vector3 rndRange(platform::Vector3 min, platform::Vector3 max);
  static platform::Quaternion rndRange(platform::Quaternion min, platform::Quaternion max);

 protected:
  static void Log(const LogValue& message) { SLog::Debug(message); }

  // Diagnostics for an editor; in any other build they do nothing.
  static void Log(const LogValue& message, const platform::Ref<platform::EngineObject>& context) {
    if (kEditor) SLog::DebugCtx(context, message);
  }
  static void Logs(const auto&... messages) {
    if (!kEditor) return;
    std::string line;
    (StringBuilderExtension::AppendTab(line, messages), ...);
    SLog::Debug(line);
  }
  static void LogWarning(const LogValue& message) {
    if (kEditor) SLog::Warn(message);
  }
  static void LogWarning(const LogValue& message,
                         const platform::Ref<platform::EngineObject>& context) {
    if (kEditor) SLog::WarnCtx(context, message);
  }
  static void LogError(const LogValue& message) {
    if (kEditor) SLog::Error(message);
  }
  static void LogError(const LogValue& message,
                       const platform::Ref<platform::EngineObject>& context) {
    if (kEditor) SLog::ErrorCtx(context, message);
  }
  static void LogException(const auto& error) {
    if (kEditor) SLog::Exception(error);
  }
  static void LogException(const auto& error,
                           const platform::Ref<platform::EngineObject>& context) {
    if (kEditor) SLog::ExceptionCtx(context, error);
  }

  /// Each takes ([context,] format, arguments...).
  static void LogFormat(const auto&... arguments) {
    Diagnose(SLog::DebugCtx, SLog::Debug, arguments...);
  }
  static void LogWarningFormat(const auto&... arguments) {
    Diagnose(SLog::WarnCtx, SLog::Warn, arguments...);
  }
  static void LogErrorFormat(const auto&... arguments) {
    Diagnose(SLog::ErrorCtx, SLog::Error, arguments...);
  }

  /// Hooks for an editor's dialogs; nothing is shown and nothing confirmed.
  static void ShowDialog(std::string_view /*message*/) {}
  static bool ShowConfirm(std::string_view /*message*/, std::string_view /*ok*/ = "OK",
                          std::string_view /*cancel*/ = "Cancel") {
    return false;
  }

 private:
  template <class First>
  static void Diagnose(auto logInContext, auto log, const First& first, const auto&... rest) {
    if (!kEditor) return;
    if constexpr (LogContext<First>) {
      logInContext(first, SLog::DEFAULT_TAG, platform::Format(rest...));
    } else {
      log(platform::Format(first, rest...));
    }
  }
};

/// A base for a component `T` that keeps a list of its enabled instances. An override of OnEnable
/// or OnDisable calls this one.
template <class T>
class SListBehaviour : public SBehaviour {
 public:
  /// In the order in which they were enabled.
  static const std::vector<platform::Ref<T>>& list() {
    return platform::Engine::State<Enabled>().components;
  }

 protected:
  void OnEnable() override { platform::Engine::State<Enabled>().components.push_back(Self()); }
  void OnDisable() override { std::erase(platform::Engine::State<Enabled>().components, Self()); }

 private:
  friend T;

  struct Enabled {
    std::vector<platform::Ref<T>> components;
  };

  SListBehaviour() = default;

  platform::Ref<T> Self() { return static_cast<T*>(this); }
};

}  // namespace ZAvedureve
