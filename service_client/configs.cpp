/*
 * Maps optional texts to store entries: on writing, none removes the key; on reading, a missing
 * key gives the caller's default.
 */
#include "service_client/configs.h"

#include "platform/base/service.h"
#include "platform/storage/preference_store.h"

namespace CVA::Utils {

using namespace platform;

void Configs::SetString(std::string_view key, std::optional<std::string_view> text) {
  PreferenceStore& store = Service<PreferenceStore>::Get();
  if (text) {
    store.SetString(key, *text);
  } else {
    store.DeleteKey(key);
  }
  // Deletions are saved too, not just new texts.
  store.Save();
}

std::optional<std::string> Configs::GetString(std::string_view key,
                                              std::optional<std::string> def) {
  if (auto text = Service<PreferenceStore>::Get().GetString(key)) return text;
  return def;
}

}  // namespace CVA::Utils
