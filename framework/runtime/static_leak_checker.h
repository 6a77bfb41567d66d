#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Finds the public static fields of registered types that have come to hold another object. It
/// outlives scene loads.
class StaticLeakChecker : public SBehaviour {
 public:
  static constexpr std::string_view TAG = "StaticLeakChecker";

  static void Describe(platform::TypeBuilder<StaticLeakChecker>& type);

  /// Takes a snapshot, which keeps shared objects alive until the next one.
  void Record();

  /// Logs "Type.field" as a debug line for each ref or shared pointer that has another object than
  /// in the snapshot, and for each changed text. A plain value has no identity and is always
  /// logged; a list stays the same object and never is.
  void Compare() const;

  bool recordOnAwake = true;

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, platform::Value> values_;
};

}  // namespace ZAvedureve
