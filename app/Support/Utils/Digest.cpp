/*
 * Wraps OpenSSL's EVP digests and Base64 block functions. A digest is started by the constructor,
 * fed by Update and closed by Finish; the static helpers run that sequence for one block. A failed
 * digest step throws, while undecodable Base64 gives an empty optional.
 */
#include "app/Support/Utils/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Support::Extensions {

struct Digest::Context {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Digest::Digest(Algorithm algorithm) : context_(std::make_unique<Context>()) {
  const EVP_MD* md = algorithm == Algorithm::Md5 ? EVP_md5() : EVP_sha256();
  if (!context_->md || EVP_DigestInit_ex(context_->md.get(), md, nullptr) != 1)
    throw std::runtime_error("cannot start a digest");
}

// Defined here because unique_ptr can delete Context only where the type is complete.
Digest::~Digest() = default;

void Digest::Update(std::span<const std::uint8_t> data) {
  if (EVP_DigestUpdate(context_->md.get(), data.data(), data.size()) != 1)
    throw std::runtime_error("cannot update a digest");
}

void Digest::Update(std::string_view text) {
  Update({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

Bytes Digest::Finish() {
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context_->md.get(), digest.data(), &length) != 1)
    throw std::runtime_error("cannot finish a digest");
  // The buffer has room for the largest digest; this cuts it to the real length, 16 bytes for MD5
  // or 32 for SHA-256.
  digest.resize(length);
  return digest;
}

Bytes Digest::Md5(std::span<const std::uint8_t> data) {
  Digest digest(Algorithm::Md5);
  digest.Update(data);
  return digest.Finish();
}

Bytes Digest::Sha256(std::span<const std::uint8_t> data) {
  Digest digest(Algorithm::Sha256);
  digest.Update(data);
  return digest.Finish();
}

std::string Digest::ToHex(std::span<const std::uint8_t> data, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string hex;
  hex.reserve(data.size() * 2);
  for (const std::uint8_t byte : data) {
    hex.push_back(digits[byte >> 4]);
    hex.push_back(digits[byte & 0x0F]);
  }
  return hex;
}

std::string Digest::ToBase64(std::span<const std::uint8_t> data) {
  // Each started group of 3 bytes takes 4 characters: 5 bytes give 4 * (7 / 3) = 8.
  // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
  std::string text(4 * ((data.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                      static_cast<int>(data.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::optional<Bytes> Digest::FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes data(text.size() / 4 * 3);
  const int written =
      EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as decoded zero bytes, so they are taken off here: "TQ=="
  // reports 3 bytes, less 2 for the padding, leaving 1.
  std::size_t padding = 0;
  for (auto it = text.rbegin(); it != text.rend() && *it == '=' && padding < 2; ++it) ++padding;
  data.resize(static_cast<std::size_t>(written) - padding);
  return data;
}

}  // namespace Support::Extensions
