/*
 * Composes the warning that a pool logs when a Take finds no idle object.
 */
#include "framework/core/object_pool.h"

#include "framework/core/s_log.h"

namespace ZAvedureve {

using platform::ShortTypeName;

void WarnOfEmptyPool(const std::type_info& pool, const std::type_info& element) {
  const std::string poolName = ShortTypeName(pool);
  // A name without '<' is kept whole, since find then gives npos.
  SLog::WarnFormatNT("Object Pool Over Count. Upgrade InitializeCount. {0}<{1}>",
                     poolName.substr(0, poolName.find('<')), ShortTypeName(element));
}

}  // namespace ZAvedureve
