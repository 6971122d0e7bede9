#pragma once

namespace Support {

// A data object that keeps itself in a save file.
template <typename T>
class ILocalData {
 public:
  virtual ~ILocalData() = default;
  virtual void Save() = 0;
  virtual T Load() = 0;
  virtual T Create() = 0;
  virtual bool IsSaveAvailable() = 0;
};

}  // namespace Support
