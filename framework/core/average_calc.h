#pragma once

#include <functional>

#include "framework/core/circular_list.h"
#include "platform/math/quaternion.h"

namespace ZAvedureve {

/// The last samples of a stream, with their sum and mean.
template <class T>
class AbstractAverageCalc : public CircularList<T> {
 public:
  using CircularList<T>::CircularList;

  virtual T Average() const = 0;
  virtual T Sum() const = 0;
  virtual T ProgressiveAverage() const {
    throw platform::NotImplementedError("Only floats have a progressive average");
  }

 protected:
  /// Combines the samples from the oldest on.
  template <class Result, class Combine>
  Result Fold(Result result, Combine combine) const {
    for (int sample = 0; sample < this->Count(); ++sample) {
      result = combine(result, this->array[this->GetIdx(sample)]);
    }
    return result;
  }
};

/// For numbers and vectors. The average of no samples is zero.
template <class T>
class ArithmeticAverageCalc : public AbstractAverageCalc<T> {
 public:
  using AbstractAverageCalc<T>::AbstractAverageCalc;

  T Average() const override { return PerSample(Sum()); }
  T Sum() const override { return this->Fold(T{}, std::plus()); }

 protected:
  T PerSample(T total) const { return this->IsEmpty() ? T{} : total / this->Count(); }
};

using AverageCalcDouble = ArithmeticAverageCalc<double>;
using AverageCalcVector2 = ArithmeticAverageCalc<platform::Vector2>;
using AverageCalcVector3 = ArithmeticAverageCalc<platform::Vector3>;

class AverageCalcFloat : public ArithmeticAverageCalc<float> {
 public:
  using ArithmeticAverageCalc::ArithmeticAverageCalc;

  /// The change from the oldest sample to the newest, per sample.
  float ProgressiveAverage() const override { return PerSample(Last() - First()); }
};

class AverageCalcQuaternion : public AbstractAverageCalc<platform::Quaternion> {
 public:
  using AbstractAverageCalc::AbstractAverageCalc;

  /// Looks along the summed forward axes, under the summed up axes; the identity for no samples.
  platform::Quaternion Average() const override {
    return platform::Quaternion::LookRotation(SumOfTurned(platform::Vector3::Forward()),
                                              SumOfTurned(platform::Vector3::Up()));
  }
  /// The product, the oldest on the left.
  platform::Quaternion Sum() const override {
    return Fold(platform::Quaternion::Identity(), std::multiplies());
  }

 private:
  platform::Vector3 SumOfTurned(platform::Vector3 axis) const {
    return Fold(platform::Vector3(), [axis](platform::Vector3 sum, platform::Quaternion turn) {
      return sum + turn * axis;
    });
  }
};

}  // namespace ZAvedureve
