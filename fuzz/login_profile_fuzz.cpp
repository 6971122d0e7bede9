#include <algorithm>

#include "fuzz/FuzzInput.h"
#include "server/LoginProfile.h"

namespace {

bool Clean(const std::string& value) {
  return value.size() <= server::LoginProfile::kMaxFieldLength &&
         std::none_of(value.begin(), value.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

// A login form gives a profile only when every field is clean, the e-mail has one "@", the
// provider is known and the picture is a web address; otherwise it says why not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto form = server::FormFields::Parse(fuzz::Text(data, size));
  std::string problem;
  const auto profile = server::LoginProfile::Read(form, problem);
  fuzz::Require(profile.has_value() == problem.empty(), "a refusal says why");
  if (!profile) return 0;
  for (const auto& field : form.All())
    fuzz::Require(Clean(field.second), "an accepted form is clean");
  fuzz::Require(std::count(profile->email.begin(), profile->email.end(), '@') == 1,
                "an e-mail has one \"@\"");
  fuzz::Require(profile->provider == "Gmail" || profile->provider == "facebook",
                "the provider is known");
  fuzz::Require(profile->picture.empty() || profile->picture.starts_with("http"),
                "the picture is a web address");
  return 0;
}
