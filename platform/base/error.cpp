/*
 * Turns an error and the chain of inner errors behind it into one line of text, and checks indexes
 * against a count.
 */
#include "platform/base/error.h"

#include "platform/base/format.h"
#include "platform/base/type_name.h"

namespace platform {

std::string ErrorText(const std::exception& error) {
  std::string text = ShortTypeName(typeid(error)) + ": " + error.what();
  // Errors of other types have no inner one to follow. The null check keeps "No error" from being
  // added at the end of the chain.
  if (const auto* own = dynamic_cast<const Error*>(&error); own && own->Inner()) {
    text += " ---> " + ErrorText(own->Inner());
  }
  return text;
}

std::string ErrorText(const std::exception_ptr& error) {
  if (!error) return "No error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return ErrorText(caught);
  } catch (...) {
    return "Unknown error";
  }
}

std::size_t CheckedIndex(std::ptrdiff_t index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    throw OutOfRangeError(Format("Index {0} is not among {1} elements", index, count));
  }
  return static_cast<std::size_t>(index);
}

}  // namespace platform
