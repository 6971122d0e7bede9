#include <nlohmann/json.hpp>

#include "app/Shell/FriendsUpload.h"
#include "fuzz/FuzzInput.h"

// A Graph API friends reply gives an upload form or nothing; only JSON gives a form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (Shell::FriendsUpload::Read(text))
    fuzz::Require(nlohmann::json::accept(text), "only JSON gives a form");
  return 0;
}
