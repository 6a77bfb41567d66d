/*
 * Chooses how numbers and dates are written: one fixed style, or the device's, which is read from
 * the environment's locale once and then kept.
 */
#include "platform/base/culture.h"

#include <clocale>

#include <langinfo.h>

#include "platform/base/service.h"

namespace platform {
namespace {

Culture CultureOfEnvironment() {
  Culture culture{.dateTimePattern = "yyyy-MM-dd HH:mm:ss"};
  if (const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
    // A radix other than a comma keeps the default separators.
    if (*nl_langinfo_l(RADIXCHAR, locale) == ',') {
      culture.decimalSeparator = ',';
      culture.groupSeparator = '.';
    }
    freelocale(locale);
  }
  return culture;
}

}  // namespace

const Culture& Culture::Invariant() {
  static constexpr Culture kInvariant;
  return kInvariant;
}

const Culture& Culture::Device() {
  static const Culture kEnvironment = CultureOfEnvironment();
  // Looked up on each call, so a replacement also works after kEnvironment was built.
  const Culture* replacement = Service<const Culture>::Find();
  return replacement ? *replacement : kEnvironment;
}

}  // namespace platform
