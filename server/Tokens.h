#pragma once

#include <string>
#include <string_view>

namespace server {

// A fresh sign-in token: 128 random bits from OpenSSL, as 32 lower-case hex digits.
std::string NewToken();

// SHA-256 of a token, as hex. Only digests are kept, so neither the database nor the request
// journal holds a usable token.
std::string TokenDigest(std::string_view token);

}  // namespace server
