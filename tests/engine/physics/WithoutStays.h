#pragma once

#include <string>
#include <vector>

// A contact journal without its stays, which depend on how many steps a touch lasts.
inline std::vector<std::string> WithoutStays(const std::vector<std::string>& journal) {
  std::vector<std::string> kept;
  for (const auto& line : journal) {
    if (line.find("Stay") == std::string::npos) kept.push_back(line);
  }
  return kept;
}
