#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Support::Extensions {

using Bytes = std::vector<std::uint8_t>;

// MD5 and SHA-256 digests, fed in pieces or all at once, and Base64.
class Digest {
 public:
  enum class Algorithm { Md5, Sha256 };

  explicit Digest(Algorithm algorithm);
  ~Digest();
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;

  void Update(std::span<const std::uint8_t> data);
  void Update(std::string_view text);
  // The digest of everything fed so far; the object is spent afterwards.
  Bytes Finish();

  static Bytes Md5(std::span<const std::uint8_t> data);
  static Bytes Sha256(std::span<const std::uint8_t> data);
  static std::string ToHex(std::span<const std::uint8_t> data, bool upperCase);

  static std::string ToBase64(std::span<const std::uint8_t> data);
  // Nothing for text that is not Base64.
  static std::optional<Bytes> FromBase64(std::string_view text);

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace Support::Extensions
