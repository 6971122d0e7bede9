#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Seals values with AES-256-GCM: a fresh random 96-bit nonce per value and the value's name as
// associated data, so a sealed value cannot be moved to another name. The 32-byte key lives in
// <keyFolder>/credentials.key (0600, folder 0700), created on first use. Failures are logged and
// give nullopt; a plaintext is never returned unless it authenticated.
class CredentialStore {
 public:
  explicit CredentialStore(std::filesystem::path keyFolder);
  ~CredentialStore();
  CredentialStore(const CredentialStore&) = delete;
  CredentialStore& operator=(const CredentialStore&) = delete;

  // nonce | ciphertext | tag
  std::optional<std::string> Seal(std::string_view name, std::string_view plaintext);
  std::optional<std::string> Open(std::string_view name, std::string_view sealed);

  const std::filesystem::path& KeyFile() const { return keyFile_; }

 private:
  using Key = std::array<unsigned char, 32>;
  const Key* UseKey();
  std::optional<Key> ReadKeyFile();
  std::optional<Key> CreateKeyFile();

  std::filesystem::path keyFolder_;
  std::filesystem::path keyFile_;
  std::optional<Key> key_;
};

}  // namespace engine
