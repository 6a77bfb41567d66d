#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

/// The base of every error that the project raises.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  /// The error that led to this one, or null.
  const std::exception_ptr& Inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct OutOfRangeError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
struct DestroyedObjectError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
struct KeyNotFoundError : Error { using Error::Error; };
struct MemberNotFoundError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };
// clang-format on

/// "Kind: message", followed by each inner error after " ---> ".
std::string ErrorText(const std::exception& error);
std::string ErrorText(const std::exception_ptr& error);

/// `index` as a position among `count` elements; raises OutOfRangeError when it is none.
std::size_t CheckedIndex(std::ptrdiff_t index, std::size_t count);

}  // namespace platform
