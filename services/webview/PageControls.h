#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// A control of a page that declares the bridge message it posts (data-bridge="...").
struct PageControl {
  std::string id;  // its id attribute; empty when it has none
  std::string message;
  bool operator==(const PageControl&) const = default;
};

// The controls of an HTML page, in page order. Reads start tags only; script and style bodies
// and comments are skipped, so no text there is taken for a control.
std::vector<PageControl> FindPageControls(std::string_view html);

// Decodes the character references an attribute value may hold (&amp; &quot; &lt; &gt; &#39;
// &apos; and decimal or hexadecimal ones); anything else stays as written.
std::string DecodeEntities(std::string_view text);

}  // namespace services
