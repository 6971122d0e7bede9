#pragma once

#include <fmt/format.h>

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Support/Extensions/TypeName.h"
#include "app/Support/Extensions/Vantor_SkipFieldAttribute.h"

namespace Support::Extensions {

// One field of T as the field helpers see it. A type opts in with a static
//   std::vector<FieldInfo<T>> Fields() { return {Field<T>("Name", &T::Name), ...}; }
// listing its public fields in declaration order, inherited ones included.
template <typename T>
struct FieldInfo {
  std::string name;
  bool skipped = false;
  std::function<std::any(const T&)> get;
  std::function<void(T&, const std::any&)> set;
  std::function<std::string(const T&)> text;
  // Empty or equal to a default-made value of the field's type.
  std::function<bool(const T&)> holdsDefault;
};

// The value's text form; a type with none shows its name, as the platform's default does.
template <typename V>
std::string FieldText(const V& value) {
  if constexpr (std::is_same_v<V, bool>)
    return value ? "True" : "False";
  else if constexpr (fmt::is_formattable<V>::value)
    return fmt::format("{}", value);
  else
    return TypeName::Full(typeid(V));
}

template <typename V>
bool IsDefaultValue(const V& value) {
  if constexpr (std::equality_comparable<V>)
    return value == V{};
  else
    return false;
}

template <typename T, typename C, typename V>
FieldInfo<T> Field(std::string name, V C::*member) {
  static_assert(std::is_base_of_v<C, T>);
  return {std::move(name),
          false,
          [member](const T& owner) { return std::any(owner.*member); },
          [member](T& owner, const std::any& value) { owner.*member = std::any_cast<V>(value); },
          [member](const T& owner) { return FieldText(owner.*member); },
          [member](const T& owner) { return IsDefaultValue(owner.*member); }};
}

template <typename T, typename C, typename V>
FieldInfo<T> Field(std::string name, V C::*member, Vantor_SkipFieldAttribute) {
  FieldInfo<T> field = Field<T>(std::move(name), member);
  field.skipped = true;
  return field;
}

}  // namespace Support::Extensions
