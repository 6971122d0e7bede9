#pragma once

#include <map>
#include <string>
#include <string_view>

namespace server {

// Text made safe for HTML content and double- or single-quoted attribute values.
std::string EscapeHtml(std::string_view text);

// Replaces every "{{name}}" in a page template with slots.at(name), already-made HTML; a slot
// the template names but the caller did not give is a programming error (std::out_of_range).
std::string FillTemplate(std::string_view page, const std::map<std::string, std::string>& slots);

}  // namespace server
