#include <cmath>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"
#include "services/settings/Settings.h"

// Whatever the settings file holds, it loads (a malformed file keeps the defaults) and the
// numbers read from it are usable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SharedEngine();
  static const std::filesystem::path file =
      std::filesystem::path(engine::Application::PersistentDataPath()) / "settings.json";
  const std::string_view text = fuzz::Text(data, size);
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::ssize(text));
  const auto settings =
      services::Settings::Load(file, [](const std::string&) { return std::nullopt; });
  (void)settings.EngagementDebugLevelValue();
  if (const auto timeout = settings.RequestTimeoutValue())
    fuzz::Require(std::isfinite(*timeout) && *timeout > 0, "a request timeout is a time");
  engine::Log::Clear();
  return 0;
}
