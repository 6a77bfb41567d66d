#pragma once

#include <functional>

#include "framework/core/circular_list.h"
#include "platform/math/quaternion.h"

namespace ZAvedureve {

using platform::NotImplementedError;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

/// The last samples of a stream, with their sum and mean.
template <class T>
class AbstractAverageCalc : public CircularList<T> {
 public:
  using CircularList<T>::CircularList;

  virtual T Average() const = 0;
  virtual T Sum() const = 0;
  virtual T ProgressiveAverage() const {
    throw NotImplementedError("Only floats have a progressive average");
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
using AverageCalcVector2 = ArithmeticAverageCalc<Vector2>;
using AverageCalcVector3 = ArithmeticAverageCalc<Vector3>;

class AverageCalcFloat : public ArithmeticAverageCalc<float> {
 public:
  using ArithmeticAverageCalc::ArithmeticAverageCalc;

  /// The change from the oldest sample to the newest, per sample.
  float ProgressiveAverage() const override { return PerSample(Last() - First()); }
};

class AverageCalcQuaternion : public AbstractAverageCalc<Quaternion> {
 public:
  using AbstractAverageCalc::AbstractAverageCalc;

  /// Looks along the summed forward axes, under the summed up axes; the identity for no samples.
  Quaternion Average() const override {
    return Quaternion::LookRotation(SumOfTurned(Vector3::Forward()), SumOfTurned(Vector3::Up()));
  }
  /// The product, the oldest on the left.
  Quaternion Sum() const override { return Fold(Quaternion::Identity(), std::multiplies()); }

 private:
  Vector3 SumOfTurned(Vector3 axis) const {
    return Fold(Vector3(), [axis](Vector3 sum, Quaternion turn) { return sum + turn * axis; });
  }
};

}  // namespace ZAvedureve
