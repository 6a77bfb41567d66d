#pragma once

#include "framework/core/average_calc.h"

namespace ZAvedureve {

/// The running average of the last `count` vectors.
class Vector3Calculator : public AverageCalcVector3 {
 public:
  explicit Vector3Calculator(int count) : AverageCalcVector3(count) {}
};

}  // namespace ZAvedureve
