#include <algorithm>

#include "fuzz/FuzzInput.h"
#include "services/webview/PageControls.h"

// Any page is read into controls without a fault; decoding references never lengthens a text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view html = fuzz::Text(data, size);
  const auto controls = services::FindPageControls(html);
  const auto tags = static_cast<std::size_t>(std::count(html.begin(), html.end(), '<'));
  fuzz::Require(controls.size() <= tags, "every control has its own tag");
  const std::string decoded = services::DecodeEntities(html);
  fuzz::Require(decoded.size() <= html.size(), "a reference is longer than its character");
  if (html.find('&') == std::string_view::npos)
    fuzz::Require(decoded == html, "a text without references stays as written");
  return 0;
}
