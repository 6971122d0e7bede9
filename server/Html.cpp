/*
 * Escapes text for HTML and fills page templates; FillTemplate inserts slot values as they are, so
 * plain text has to go through EscapeHtml before it becomes a slot.
 */
#include "server/Html.h"

namespace server {

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string FillTemplate(std::string_view page, const std::map<std::string, std::string>& slots) {
  std::string filled;
  filled.reserve(page.size());
  while (!page.empty()) {
    const std::size_t open = page.find("{{");
    const std::size_t close = page.find("}}", open);
    // With no complete pair left the loop ends and the rest is copied as it stands, so an unclosed
    // "{{" shows up in the page.
    if (open == std::string_view::npos || close == std::string_view::npos) break;
    filled += page.substr(0, open);
    filled += slots.at(std::string(page.substr(open + 2, close - open - 2)));
    page.remove_prefix(close + 2);
  }
  filled += page;
  return filled;
}

}  // namespace server
