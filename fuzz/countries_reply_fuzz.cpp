#include <nlohmann/json.hpp>

#include "app/SignIn/PlayerListObject.h"
#include "fuzz/FuzzInput.h"

// Whatever the platform answers, the country list is read or refused, and only JSON is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (SignIn::PlayerListObject::Read(text))
    fuzz::Require(nlohmann::json::accept(text), "only JSON reads as a country list");
  return 0;
}
