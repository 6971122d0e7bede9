#pragma once

namespace Support::Extensions {

// A running index for walking through a sequence by hand.
class Iterator {
 public:
  int currentValue = 0;

  int Next() { return currentValue++; }
  int GetIndex() const { return currentValue; }
  int Skip(int skipBy) {
    const int skipped = currentValue + skipBy;
    currentValue = skipped + 1;
    return skipped;
  }
};

}  // namespace Support::Extensions
