// Must not compile: the test passes when the compiler refuses each call with the member's message.
// Its ending keeps it out of the test program.

#include <map>

#include "framework/core/delegate_extension.h"
#include "framework/core/dictionary_extension.h"

void UseRetiredMembers(std::map<int, int>& map, const std::function<void()>& action) {
  using namespace ZAvedureve;
  DictionaryExtension::TryAdd(map, 1, 2);
  DictionaryExtension::ChangeValue(map, 1, 2);
  DictionaryExtension::Put(map, 1, 2);
  DictionaryExtension::TryAddRange(map, map);
  DelegateExtension::Run(action);
}
