#pragma once

#include <string>

namespace ZAvedureve {

/// Names the calling thread for debuggers. The system keeps 15 bytes, so a longer name is cut short
/// ahead of the number that it ends in.
void NameCurrentThread(std::string name);

}  // namespace ZAvedureve
