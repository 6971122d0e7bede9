#pragma once

#include <string_view>

#include "server/Reply.h"

namespace server {

// A page template compiled in from www/templates/; a missing one is a programming error.
std::string_view PageTemplate(std::string_view name);

// The file under www/public/ for a URL path ("/" is the home page), or a 404 reply.
Reply PublicFile(std::string_view urlPath);

}  // namespace server
