#include "platform/base/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace platform {
namespace {

/// Where the name that ends `text` begins, with its template arguments or parameter list.
std::size_t StartOfLastName(std::string_view text) {
  int depth = 0;
  std::size_t start = text.size();
  for (; start > 0; --start) {
    const char letter = text[start - 1];
    if (letter == '>' || letter == ')') {
      ++depth;
    } else if (letter == '<' || letter == '(') {
      if (depth-- == 0) break;
    } else if (depth == 0 && letter == ' ') {
      break;
    }
  }
  return start;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "string";
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view rest = demangled ? demangled.get() : type.name();

  std::string name;
  for (std::size_t scope = rest.find("::"); scope != rest.npos; scope = rest.find("::")) {
    name += rest.substr(0, scope);
    name.resize(StartOfLastName(name));
    rest.remove_prefix(scope + 2);
  }
  return name.append(rest);
}

}  // namespace platform
