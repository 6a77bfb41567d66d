/*
 * Unpacks a stored exception by rethrowing it, then hands it to the overload for std::exception; a
 * null pointer raises NullReferenceError first, because std::rethrow_exception must not get one.
 */
#include "framework/core/i_log.h"

#include "platform/base/error.h"

namespace ZAvedureve {

using platform::ErrorText;
using platform::NullReferenceError;

void ILog::Exception(std::string_view tag, const std::exception_ptr& error) {
  if (!error) throw NullReferenceError("There is no exception to log");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    Exception(tag, caught);
  } catch (...) {
    // A thrown value of another type, such as an int, is wrapped in an Error.
    Exception(tag, platform::Error(ErrorText(error)));
  }
}

}  // namespace ZAvedureve
