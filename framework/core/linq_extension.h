#pragma once

#include <functional>
#include <ranges>

#include "framework/core/collection_pool.h"
#include "framework/core/list_extension.h"

namespace ZAvedureve::LinqExtension {

/// A std::function or a pointer may be empty. A lambda converts to a pointer that never is.
template <class Function>
bool IsEmptyFunction(const Function& function) {
  if constexpr (requires { static_cast<bool>(function); }) {
    return !function;
  } else {
    return false;
  }
}

/// Any element, or the default for an empty sequence. Frame thread only.
template <std::ranges::input_range Sequence>
std::ranges::range_value_t<Sequence> ToRandom(Sequence&& sequence) {
  return ListExtension::ToRandom(PLists::ToPList(sequence));
}

/// The same, each as likely as its weight; an empty std::function or a null pointer weighs them all
/// alike. Negative weights can make it find none.
template <std::ranges::input_range Sequence>
std::ranges::range_value_t<Sequence> ToRandom(Sequence&& sequence, const auto& getWeight) {
  const auto list = PLists::ToPList(sequence);
  if (list.size() < 2 || IsEmptyFunction(getWeight)) return ListExtension::ToRandom(list);
  float sum = 0;
  for (const auto& element : list) sum += std::invoke(getWeight, element);

  const float drawn = Random::Range(0.0f, sum);
  float passed = 0;
  for (const auto& element : list) {
    passed += std::invoke(getWeight, element);
    if (drawn <= passed) return element;
  }
  return {};
}

/// A lazy view of the elements for which `where(element, select(first))` holds, for as long as the
/// sequence lasts. Every walk selects anew, from the default when the sequence is empty.
template <std::ranges::forward_range Sequence>
auto WhereViaFirstElement(Sequence& sequence, auto select, auto where) {
  using Element = std::ranges::range_value_t<Sequence>;
  const auto startWalk = [select, where](Sequence* source) {
    const auto value = std::invoke(
        select, std::ranges::empty(*source) ? Element() : Element(*std::ranges::begin(*source)));
    return std::views::filter(
        *source, [where, value](const Element& element) { return where(element, value); });
  };
  return std::views::single(&sequence) | std::views::transform(startWalk) | std::views::join;
}

}  // namespace ZAvedureve::LinqExtension
