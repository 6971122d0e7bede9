/*
 * Creates random sign-in tokens and hashes tokens with SHA-256, both written as lower-case hex.
 * Either function throws when OpenSSL reports failure, so no partly filled buffer is returned.
 */
#include "server/Tokens.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>

namespace server {

namespace {

std::string Hex(std::span<const unsigned char> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    // High half first, with leading zeros kept: 0x0a gives "0a".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

}  // namespace

std::string NewToken() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("no randomness for a sign-in token");
  }
  return Hex(bytes);
}

std::string TokenDigest(std::string_view token) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  // Only the bytes written count: 32 for SHA-256, hence 64 digits, though the buffer is larger.
  return Hex(std::span(digest.data(), length));
}

}  // namespace server
