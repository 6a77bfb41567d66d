#pragma once

#include <string>

#include "platform/base/format.h"

namespace ZAvedureve {

/// A record of two to four values.
template <class... Types>
struct Tuple;

template <class A, class B>
struct Tuple<A, B> {
  A a{};
  B b{};

  std::string ToString() const { return platform::Format("({0}, {1})", a, b); }
  bool operator==(const Tuple&) const = default;
};

template <class A, class B, class C>
struct Tuple<A, B, C> {
  A a{};
  B b{};
  C c{};

  std::string ToString() const { return platform::Format("({0}, {1}, {2})", a, b, c); }
  bool operator==(const Tuple&) const = default;
};

template <class A, class B, class C, class D>
struct Tuple<A, B, C, D> {
  A a{};
  B b{};
  C c{};
  D d{};

  std::string ToString() const { return platform::Format("({0}, {1}, {2}, {3})", a, b, c, d); }
  bool operator==(const Tuple&) const = default;
};

template <class... Types>
Tuple(Types...) -> Tuple<Types...>;

}  // namespace ZAvedureve
