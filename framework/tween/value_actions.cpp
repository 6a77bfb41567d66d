/*
 * Raises the cast error for a wrongly typed argument, naming the given type first and the wanted
 * one second.
 */
#include "framework/tween/value_actions.h"

namespace ZAvedureve::TweenAction {

using platform::Format;
using platform::InvalidCastError;
using platform::ShortTypeName;

void ThrowWrongArgument(const std::type_info& given, const std::type_info& wanted) {
  throw InvalidCastError(Format("{0} is not a {1}", ShortTypeName(given), ShortTypeName(wanted)));
}

}  // namespace ZAvedureve::TweenAction
