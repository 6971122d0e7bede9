#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Support::Extensions {

template <typename E>
struct EnumEntry {
  E value;
  std::string_view name;
  std::string_view description;  // empty: none
};

// An enumeration declares its members once, in declaration order, by specialising this:
//   template <> struct EnumTable<EHeaders> {
//     static constexpr EnumEntry<EHeaders> entries[] = {{EHeaders::Gzip, "Gzip", "gzip"}, ...};
//   };
template <typename E>
struct EnumTable;

template <typename E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
  return EnumTable<E>::entries;
}

template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumEntries<E>())
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

}  // namespace Support::Extensions
