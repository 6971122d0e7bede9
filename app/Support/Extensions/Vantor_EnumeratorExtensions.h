#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/Support/Extensions/KeyValue.h"
#include "app/Support/Extensions/TypeName.h"
#include "app/Support/Utils/EnumTable.h"
#include "app/Support/Utils/FieldInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/net/WebForm.h"

namespace Support::Extensions {

// Helpers over collections, random choice, index jumps, flag enumerations and enumeration
// descriptions. Enumeration helpers that need member names read the enumeration's EnumTable.
struct Vantor_EnumeratorExtensions {
  template <std::ranges::range R>
  using ElementOf = std::ranges::range_value_t<R>;

  template <std::ranges::range R, typename Action>
  static R& ForEach(R& source, Action action) {
    for (auto& element : source) action(element);
    return source;
  }
  // Works on a copy, so the action may change the source.
  template <std::ranges::range R, typename Action>
  static void Each(const R& ie, Action action) {
    const std::vector<ElementOf<R>> copy(std::ranges::begin(ie), std::ranges::end(ie));
    for (std::size_t i = 0; i < copy.size(); ++i) action(copy[i], static_cast<int>(i));
  }
  // destIndex counts after the removal; indices outside the list throw std::out_of_range and
  // leave it as it was.
  template <typename T>
  static void MoveItem(std::vector<T>& list, int currentIndex, int destIndex) {
    Checked(currentIndex, list.size());
    Checked(destIndex, list.size());
    T item = std::move(list[static_cast<std::size_t>(currentIndex)]);
    list.erase(list.begin() + currentIndex);
    list.insert(list.begin() + destIndex, std::move(item));
  }
  template <std::ranges::range R>
  static std::vector<ElementOf<R>> TakeLast(const R& source, int N) {
    const auto count = static_cast<std::ptrdiff_t>(std::ranges::distance(source));
    const auto skipped = std::clamp<std::ptrdiff_t>(count - N, 0, count);
    return {std::ranges::next(std::ranges::begin(source), skipped), std::ranges::end(source)};
  }

  // A new order, by a random 128-bit identifier per element from the engine's seeded generator.
  template <std::ranges::range R>
  static std::vector<ElementOf<R>> Shuffle(const R& source) {
    std::vector<std::pair<engine::Guid, ElementOf<R>>> tagged;
    for (const auto& element : source) tagged.emplace_back(engine::Guid::NewGuid(engine::Random::Generator()), element);
    std::ranges::sort(tagged, {}, [](const auto& pair) { return pair.first.bytes; });
    std::vector<ElementOf<R>> shuffled;
    for (auto& pair : tagged) shuffled.push_back(std::move(pair.second));
    return shuffled;
  }
  // In place, over the whole array in row-major order, with a generator made for the call.
  template <typename T, std::size_t Rows, std::size_t Columns>
  static void Shuffle(T (&array)[Rows][Columns]) {
    engine::RandomGenerator random(FreshSeed());
    T* cells = &array[0][0];
    for (std::size_t i = Rows * Columns; i-- > 1;) {
      const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i) + 1));
      std::swap(cells[i], cells[j]);
    }
  }
  template <std::ranges::range R>
  static std::vector<ElementOf<R>> PickRandom(const R& source, int count) {
    auto picked = Shuffle(source);
    // Erased, not resized: resize's growing path, never taken here, makes GCC 12 at -O3 report
    // a write past the end (-Warray-bounds), and it would ask for default-constructible elements.
    const auto kept = std::min(picked.size(), static_cast<std::size_t>(std::max(0, count)));
    picked.erase(picked.begin() + static_cast<std::ptrdiff_t>(kept), picked.end());
    return picked;
  }
  // Throws std::invalid_argument for an empty source.
  template <std::ranges::range R>
  static ElementOf<R> PickRandom(const R& source) {
    auto picked = PickRandom(source, 1);
    if (picked.empty()) throw std::invalid_argument("Cannot pick from an empty sequence");
    return std::move(picked.front());
  }
  // Throws std::invalid_argument for no elements.
  template <typename T>
  static T RandomAmong(std::span<const T> elements) {
    if (elements.empty()) throw std::invalid_argument("Cannot pick from an empty array");
    return elements[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(elements.size())))];
  }
  // Chances are fractions of 1: each element goes into the pool ceil(chance x 100) times.
  template <typename T>
  static T ChooseByChance(std::span<const KeyValue<T, double>> chanceBasedElements) {
    std::vector<KeyValue<T, double>> byChance(chanceBasedElements.begin(),
                                              chanceBasedElements.end());
    std::ranges::stable_sort(byChance, {}, &KeyValue<T, double>::Value);
    std::vector<T> pool;
    for (const auto& [element, chance] : byChance)
      if (chance * 100 > 0) pool.insert(pool.end(), PoolShare(chance), element);
    return PickRandom(pool);
  }
  // Throws std::invalid_argument when there are more slots than elements to draw.
  template <typename T>
  static void AssignRandomElementsFromArray(std::span<T> arrayToAssign,
                                            std::span<const T> baseArray) {
    if (arrayToAssign.size() > baseArray.size())
      throw std::invalid_argument("More slots to assign than elements to draw from");
    std::vector<T> left(baseArray.begin(), baseArray.end());
    for (T& slot : arrayToAssign) {
      const int index = engine::Random::Range(0, static_cast<int>(left.size()));
      slot = left[static_cast<std::size_t>(index)];
      left.erase(left.begin() + index);
      LogPick(index, baseArray.size());
    }
  }

  // startIndex + step, wrapped once; throws std::out_of_range when that still misses the list.
  template <typename C>
  static int IndexJumpBy(const C& collection, int startIndex, int step, bool loop = true) {
    return WrappedIndex(static_cast<int>(std::size(collection)), startIndex + step, loop);
  }
  template <typename C>
  static auto JumpBy(const C& collection, int startIndex, int step, bool loop = true) {
    return collection[static_cast<std::size_t>(IndexJumpBy(collection, startIndex, step, loop))];
  }
  template <typename C>
  static auto JumpBy(const C& collection, int startIndex, int step, int& currentIndex,
                     bool loop = true) {
    currentIndex = IndexJumpBy(collection, startIndex, step, loop);
    return collection[static_cast<std::size_t>(currentIndex)];
  }

  // Removes the first equal element.
  template <typename T, typename U>
  static bool FindAndRemove(std::vector<T>& list, const U& toRemove) {
    const auto found = std::ranges::find(list, toRemove);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
  }
  template <typename T>
  static void AddUnique(std::vector<T>& collection, const T& element) {
    if (!IsOf(element, collection)) collection.push_back(element);
  }
  // Adds when the condition holds for every element already there.
  template <typename T, typename Condition>
  static void AddUnique(std::vector<T>& collection, const T& element, Condition condition) {
    if (std::ranges::all_of(collection, condition)) collection.push_back(element);
  }
  template <typename Map, typename K, typename V>
  static void SafeAdd(Map& dic, const K& key, V&& val) {
    dic.insert_or_assign(key, std::forward<V>(val));
  }
  template <typename Map, typename K>
  static typename Map::mapped_type SafeRetrive(const Map& dic, const K& key) {
    const auto found = dic.find(key);
    return found == dic.end() ? typename Map::mapped_type{} : found->second;
  }
  template <typename T>
  static std::vector<T> Repeated(const T& value, int count) {
    return std::vector<T>(static_cast<std::size_t>(std::max(0, count)), value);
  }
  template <typename T>
  static std::vector<T> RepeatedDefault(int count) {
    return Repeated(T{}, count);
  }
  template <std::ranges::range A, std::ranges::range B>
  static bool IsEqualTo(const A& list, const B& other) {
    return std::ranges::equal(list, other);
  }
  template <typename T, std::ranges::range R>
  static bool IsOf(const T& obj, const R& collection) {
    return std::ranges::find(collection, obj) != std::ranges::end(collection);
  }
  // By the elements' text forms, letters compared without case first, lower case first on a tie.
  template <typename T>
  static void SortByName(std::vector<T>& list) {
    std::ranges::stable_sort(
        list, [](const T& lhs, const T& rhs) { return NameLess(FieldText(lhs), FieldText(rhs)); });
  }
  template <std::ranges::range R>
  static void SetActiveInteractables(const R& mEnumerable, bool isActive = true) {
    for (const auto& selectable : mEnumerable)
      if (selectable) selectable->SetInteractable(isActive);
  }
  // The value-changed events are raised only when invokeCallBack is set.
  template <std::ranges::range R>
  static void SetActiveToggles(const R& mEnumerable, bool isActive = true,
                               bool invokeCallBack = false) {
    for (const auto& toggle : mEnumerable) {
      if (!toggle) continue;
      toggle->SetIsOnWithoutNotify(isActive);
      if (invokeCallBack) toggle->onValueChanged.Invoke(isActive);
    }
  }
  static engine::WebForm ToWebForm(const std::map<std::string, std::string>& queries);

  using TokenFilter = std::function<bool(const nlohmann::json&)>;
  template <typename T>
  static std::optional<T> TryAndFind(const nlohmann::json& jToken, const TokenFilter& filter = {}) {
    if (filter && !filter(jToken)) return std::nullopt;
    try {
      return jToken.get<T>();
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  template <typename T>
  static std::vector<T> TryAndFindList(const nlohmann::json& jList,
                                       const TokenFilter& filter = {}) {
    std::vector<T> found;
    for (const auto& token : jList)
      if (auto value = TryAndFind<T>(token, filter)) found.push_back(std::move(*value));
    return found;
  }

  template <TabledEnum E>
  static std::vector<E> GetValues() {
    std::vector<E> values;
    for (const auto& entry : EnumEntries<E>()) values.push_back(entry.value);
    return values;
  }
  template <TabledEnum E>
  static E GetRandomEnum() {
    return RandomAmong(std::span<const E>(GetValues<E>()));
  }
  // Exact, case-sensitive; throws std::invalid_argument for an unknown name.
  template <TabledEnum E>
  static E ToEnum(std::string_view str) {
    if (const auto value = EnumFromName<E>(str)) return *value;
    throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", str));
  }
  template <TabledEnum E>
  static bool EnumContains(E value) {
    return std::ranges::any_of(
        EnumEntries<E>(), [value](const EnumEntry<E>& entry) { return Has(entry.value, value); });
  }

  // Flag tests; false when an operand does not fit 32 bits.
  template <typename E>
  static bool Has(E type, E value) {
    const auto bits = Bits(type), wanted = Bits(value);
    return bits && wanted && (*bits & *wanted) == *wanted;
  }
  template <typename E>
  static bool Is(E type, E value) {
    const auto bits = Bits(type), other = Bits(value);
    return bits && other && *bits == *other;
  }
  // Throw std::invalid_argument, with the cause nested, when an operand does not fit 32 bits.
  template <typename E>
  static E Add(E type, E value) {
    return Combined(type, value, "append", [](auto a, auto b) { return a | b; });
  }
  template <typename E>
  static E Remove(E type, E value) {
    return Combined(type, value, "remove", [](auto a, auto b) { return a & ~b; });
  }

  // The member's description, else its name, else (a value no member has) its number.
  template <typename E>
  static std::string GetDescription(E enumerationValue) {
    static_assert(std::is_enum_v<E>, "EnumerationValue must be of Enum type");
    static_assert(TabledEnum<E>, "The enumeration needs an EnumTable");
    const EnumEntry<E>* entry = EnumEntryOf(enumerationValue);
    if (!entry) return fmt::format("{}", static_cast<std::underlying_type_t<E>>(enumerationValue));
    return std::string(entry->description.empty() ? entry->name : entry->description);
  }

  static bool NameLess(std::string_view lhs, std::string_view rhs);

 private:
  static void Checked(int index, std::size_t count);
  static int WrappedIndex(int count, int index, bool loop);
  static std::size_t PoolShare(double chance);
  static void LogPick(int index, std::size_t length);
  static std::uint32_t FreshSeed();

  template <typename E>
  static std::optional<std::uint32_t> Bits(E value) {
    static_assert(std::is_enum_v<E>, "Flag helpers work on enumerations");
    const auto raw = static_cast<std::underlying_type_t<E>>(value);
    if (!std::in_range<std::int32_t>(raw) && !std::in_range<std::uint32_t>(raw))
      return std::nullopt;
    return static_cast<std::uint32_t>(raw);
  }
  template <typename E, typename Operation>
  static E Combined(E type, E value, const char* verb, Operation operation) {
    try {
      const auto bits = Bits(type), other = Bits(value);
      if (!bits || !other) throw std::out_of_range("The value does not fit 32 bits");
      return static_cast<E>(operation(*bits, *other));
    } catch (const std::out_of_range&) {
      std::throw_with_nested(std::invalid_argument(fmt::format(
          "Could not {} value from enumerated type '{}'.", verb, TypeName::Simple(typeid(E)))));
    }
  }
};

}  // namespace Support::Extensions
