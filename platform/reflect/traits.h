#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

template <class T>
class TypeBuilder;

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

/// The type in which an argument or a property's value is kept.
template <class T>
using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view>,
                                  std::string, std::remove_cvref_t<T>>;

template <class... Parameters>
struct ParameterList {};

template <class Result, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (*)(Parameters...));
template <class Result, class Owner, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Owner::*)(Parameters...));
template <class Result, class Owner, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Owner::*)(Parameters...) const);

template <class Only>
Stored<Only> OnlyParameter(ParameterList<Only>);

/// The class that declares the `Describe` that a class has or inherits.
template <class Declaring>
Declaring* DescribedClass(void (*)(TypeBuilder<Declaring>&));

/// Calls a member function on `owner`, or a static one without it.
template <class T, class Function, class... Arguments>
decltype(auto) CallOn(void* owner, Function function, Arguments&... arguments) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    return (static_cast<T*>(owner)->*function)(arguments...);
  } else {
    return function(arguments...);
  }
}

}  // namespace detail
}  // namespace platform
