#pragma once

#include <memory>
#include <utility>

#include "framework/runtime/formats/bytes.h"
#include "platform/base/error.h"

namespace ZAvedureve {

/// Stands for a byte array, which it shares. Without one, its operations raise NullReferenceError.
struct ByteBinary {
  ByteBinary() = default;
  ByteBinary(std::shared_ptr<Bytes> bytes) : data(std::move(bytes)) {}
  operator std::shared_ptr<Bytes>() const { return data; }

  /// Raises OutOfRangeError.
  std::uint8_t& operator[](int index) const {
    return Array()[platform::CheckedIndex(index, Array().size())];
  }
  int Length() const { return static_cast<int>(Array().size()); }

  std::shared_ptr<Bytes> data;

 private:
  Bytes& Array() const {
    if (!data) throw platform::NullReferenceError("The ByteBinary has no data");
    return *data;
  }
};

}  // namespace ZAvedureve
