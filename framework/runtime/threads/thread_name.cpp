#include "framework/runtime/threads/thread_name.h"

#include <algorithm>

#include <pthread.h>

namespace ZAvedureve {

void NameCurrentThread(std::string name) {
  constexpr std::size_t kLongest = 15;
  if (name.size() > kLongest) {
    const std::size_t excess = name.size() - kLongest;
    const std::size_t numberStart = name.find_last_not_of("0123456789") + 1;
    name.erase(std::max(numberStart, excess) - excess, excess);
  }
  pthread_setname_np(pthread_self(), name.c_str());
}

}  // namespace ZAvedureve
