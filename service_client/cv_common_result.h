#pragma once

#include <cstdint>

#include "platform/base/enum_names.h"

namespace CVA {

enum class CvCommonResult : std::int32_t {
  /// An error, no answer, or a status that none of the others stands for.
  Unknown = -1,
  Ok,
  Failed,
  /// Status 401, or nobody is signed in.
  NotAuthentication,
  NotFound,
  BadRequest,
  Conflict,
};

constexpr auto NamesOf(CvCommonResult) {
  using enum CvCommonResult;
  return platform::EnumNames({{Unknown, "Unknown"},
                              {Ok, "Ok"},
                              {Failed, "Failed"},
                              {NotAuthentication, "NotAuthentication"},
                              {NotFound, "NotFound"},
                              {BadRequest, "BadRequest"},
                              {Conflict, "Conflict"}});
}

}  // namespace CVA
