/*
 * Stores each vector or rotation as one comma-joined text under its key and splits it again on
 * reading. Readers and writers must agree on the component order and on the invariant culture. The
 * setters hand the text to the store and do not call Save; that is left to the caller.
 */
#include "framework/runtime/formats/pref_store_ex.h"

#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/base/service.h"
#include "platform/storage/preference_store.h"

// The numbers are in the invariant culture, as a decimal comma would be taken for a separator.

namespace ZAvedureve::PrefStoreEx {

using platform::CheckedIndex;
using platform::Culture;
using platform::Format;
using platform::PreferenceStore;
using platform::Quaternion;
using platform::Service;
using platform::Split;
using platform::TryParse;
using platform::Vector3;

namespace {

PreferenceStore& Store() { return Service<PreferenceStore>::Get(); }

/// Leaves the components alone when nothing is stored.
void ReadComponents(std::string_view key, std::initializer_list<float*> components) {
  const std::string text = Store().GetString(key).value_or("");
  // A missing key has become an empty text by now, so both leave the caller's fallback in place.
  if (text.empty()) return;
  const std::vector<std::string_view> parts = Split(text, ',');
  int next = 0;
  for (float* component : components) {
    // Parts beyond the components asked for are ignored: "1,2,3,4" read as a vector gives 1, 2, 3.
    // With too few, the error leaves before the getter returns, so no half-read value gets out.
    const std::string_view part = parts[CheckedIndex(next++, parts.size())];
    *component = TryParse<float>(part, Culture::Invariant()).value_or(0);
  }
}

}  // namespace

Vector3 GetVector3(std::string_view key, Vector3 fallback) {
  Vector3 value = fallback;
  ReadComponents(key, {&value.x, &value.y, &value.z});
  return value;
}

Quaternion GetQuaternion(std::string_view key, Quaternion fallback) {
  Quaternion value = fallback;
  ReadComponents(key, {&value.x, &value.y, &value.z, &value.w});
  return value;
}

void SetVector3(std::string_view key, Vector3 value) {
  Store().SetString(key, Format(Culture::Invariant(), "{0},{1},{2}", value.x, value.y, value.z));
}

void SetQuaternion(std::string_view key, Quaternion value) {
  Store().SetString(
      key, Format(Culture::Invariant(), "{0},{1},{2},{3}", value.x, value.y, value.z, value.w));
}

void Save() { Store().Save(); }

}  // namespace ZAvedureve::PrefStoreEx
