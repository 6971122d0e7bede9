#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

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

// An enumeration that has declared its table.
template <typename E>
concept TabledEnum = std::is_enum_v<E> && requires {
  EnumTable<E>::entries;
};

template <TabledEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
  return EnumTable<E>::entries;
}

template <TabledEnum E>
constexpr const EnumEntry<E>* EnumEntryOf(E value) {
  for (const auto& entry : EnumEntries<E>())
    if (entry.value == value) return &entry;
  return nullptr;
}

template <TabledEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumEntries<E>())
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

}  // namespace Support::Extensions
