#include "app/Games/BlockPuzzle/Extentions.h"

#include <cctype>
#include <charconv>

namespace Games::BlockPuzzle {

namespace {

std::string_view Trimmed(std::string_view s) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Surrounding white space and a plus sign are allowed, as in the usual integer parse.
int Extentions::TryParseInt(std::string_view s, int defaultResult) {
  s = Trimmed(s);
  if (s.size() > 1 && s.front() == '+' && std::isdigit(static_cast<unsigned char>(s[1])))
    s.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return defaultResult;
  return value;
}

}  // namespace Games::BlockPuzzle
