#include <nlohmann/json.hpp>

#include "app/SignIn/Application.h"
#include "fuzz/FuzzInput.h"

// A profile is read or refused; the picture address made from its id stays one path segment
// on the Graph host, whatever the id holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const auto profile = SignIn::Application::Read(text);
  if (!profile) return 0;
  fuzz::Require(nlohmann::json::accept(text), "only JSON reads as a profile");
  const std::string address = profile->PictureAddress();
  const std::string head = std::string(SignIn::Application::kGraphHost) + "/";
  const std::string_view tail = "/picture?height=961";
  fuzz::Require(address.starts_with(head) && address.ends_with(tail),
                "the address keeps its frame");
  const std::string_view id =
      std::string_view(address).substr(head.size(), address.size() - head.size() - tail.size());
  fuzz::Require(id.find_first_of("/?#&") == std::string_view::npos, "the id is one segment");
  return 0;
}
