#pragma once

#include "app/Support/Extensions/Vantor_GenericSingleton.h"

namespace Support::Extensions {

// A singleton that survives scene changes.
template <typename T>
class Vantor_GenericManager : public Vantor_GenericSingleton<T> {
 public:
  bool IsPersistant() const override { return true; }
};

}  // namespace Support::Extensions
