/*
 * Holds the parts of the collection helpers that need no template parameters: index checks, name
 * ordering, pool sizes, pick logging and seeding. The header's templates call these for their
 * bounds, order and random seed.
 */
#include "app/Support/Extensions/Vantor_EnumeratorExtensions.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"

namespace Support::Extensions {
namespace {

char Folded(char c) {
  // tolower is undefined for negative values other than EOF, so a plain char goes through unsigned
  // char first.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

engine::WebForm Vantor_EnumeratorExtensions::ToWebForm(
    const std::map<std::string, std::string>& queries) {
  engine::WebForm form;
  for (const auto& [name, value] : queries) form.AddField(name, value);
  return form;
}

bool Vantor_EnumeratorExtensions::NameLess(std::string_view lhs, std::string_view rhs) {
  const auto folded = std::ranges::lexicographical_compare(
      lhs, rhs, [](char a, char b) { return Folded(a) < Folded(b); });
  const auto foldedBack = std::ranges::lexicographical_compare(
      rhs, lhs, [](char a, char b) { return Folded(a) < Folded(b); });
  if (folded || foldedBack) return folded;
  // Equal but for case: the first letter that differs decides, lower case first.
  const auto [left, right] = std::ranges::mismatch(lhs, rhs);
  // Here the texts have equal length, so one end check is enough. "apple" sorts before "Apple",
  // and identical texts give false, as a strict ordering requires.
  return left != lhs.end() && std::islower(static_cast<unsigned char>(*left));
}

void Vantor_EnumeratorExtensions::Checked(int index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count)
    throw std::out_of_range("Index " + std::to_string(index) + " is outside the list");
}

int Vantor_EnumeratorExtensions::WrappedIndex(int count, int index, bool loop) {
  // With count 5 and loop set, 6 becomes 1 and -2 becomes 3, but 12 becomes 7 and throws below.
  // Without loop the index is clamped to the ends; an empty collection throws either way.
  if (index < 0)
    index = loop ? count + index : 0;
  else if (index >= count)
    index = loop ? index - count : count - 1;
  if (index < 0 || index >= count)
    throw std::out_of_range("The jump lands outside the collection of " + std::to_string(count));
  return index;
}

std::size_t Vantor_EnumeratorExtensions::PoolShare(double chance) {
  // Rounding up gives 0.125 a share of 13 and keeps at least one entry for a tiny positive chance.
  return static_cast<std::size_t>(std::ceil(chance * 100));
}

void Vantor_EnumeratorExtensions::LogPick(int index, std::size_t length) {
  engine::Log::Info("randomly picked element from index {} from array of length {}", index, length);
}

std::uint32_t Vantor_EnumeratorExtensions::FreshSeed() {
  return engine::Random::Generator().NextUInt();
}

}  // namespace Support::Extensions
