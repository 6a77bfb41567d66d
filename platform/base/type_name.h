#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// A type's name as written in the source, without namespaces and enclosing classes.
std::string ShortTypeName(const std::type_info& type);

}  // namespace platform
