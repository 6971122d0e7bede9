/*
 * Encrypts and decrypts values under a key kept in its own file, with each value bound to its
 * name. Seal and Open both get the key from UseKey, which keeps it in key_ once read and creates a
 * file only when none is there. The two share one byte layout, so a change to either must be
 * matched in the other.
 */
#include "engine/prefs/CredentialStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/AsidePath.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// A sealed value is this much longer than its plaintext, so 28 bytes is the least Open can accept.
constexpr std::size_t kOverhead = kNonceSize + kTagSize;
// OpenSSL takes lengths as int. The limit keeps the casts in Length, and a sealed size of input
// plus overhead, within that range.
constexpr std::size_t kMaxInput = std::numeric_limits<int>::max() - kOverhead;
constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewCipherContext() {
  return {EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
}

unsigned char* Bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

// Logs the name only. Returning nullopt_t lets Open log and return in one statement.
std::nullopt_t Rejected(std::string_view name) {
  Log::Warning("credential '{}' failed to authenticate; it reads as absent", name);
  return std::nullopt;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path keyFolder)
    : keyFolder_(std::move(keyFolder)), keyFile_(keyFolder_ / "credentials.key") {}

CredentialStore::~CredentialStore() {
  // OPENSSL_cleanse is used because a plain memset of memory about to be released may be optimised
  // away.
  if (key_) OPENSSL_cleanse(key_->data(), key_->size());
}

std::optional<std::string> CredentialStore::Seal(std::string_view name,
                                                 std::string_view plaintext) {
  if (name.size() > kMaxInput || plaintext.size() > kMaxInput) {
    Log::Warning("credential '{}' is too large to seal", name);
    return std::nullopt;
  }
  const Key* key = UseKey();
  if (!key) return std::nullopt;
  // One buffer holds all three parts: 5 bytes of plaintext give 33, with the nonce at 0-11, the
  // ciphertext at 12-16 and the tag at 17-32.
  std::string sealed(kOverhead + plaintext.size(), '\0');
  unsigned char* nonce = Bytes(sealed);
  unsigned char* ciphertext = nonce + kNonceSize;
  const auto context = NewCipherContext();
  int length = 0;
  // The order matters: the name goes in with a null output, as associated data, before the
  // plaintext, and the tag exists only after Final. GCM ciphertext is as long as its plaintext, so
  // the tag starts right behind it.
  const bool done =
      context && RAND_bytes(nonce, kNonceSize) == 1 &&
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(name), Length(name)) == 1 &&
      EVP_EncryptUpdate(context.get(), ciphertext, &length, Bytes(plaintext), Length(plaintext)) ==
          1 &&
      EVP_EncryptFinal_ex(context.get(), ciphertext + length, &length) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                          ciphertext + plaintext.size()) == 1;
  if (!done) {
    Log::Warning("credential '{}' could not be sealed", name);
    return std::nullopt;
  }
  return sealed;
}

std::optional<std::string> CredentialStore::Open(std::string_view name, std::string_view sealed) {
  // Checked before any arithmetic, because subtracting kOverhead from a shorter size would wrap
  // around.
  if (sealed.size() < kOverhead || sealed.size() > kMaxInput || name.size() > kMaxInput) {
    return Rejected(name);
  }
  const Key* key = UseKey();
  if (!key) return std::nullopt;
  const unsigned char* nonce = Bytes(sealed);
  const unsigned char* ciphertext = nonce + kNonceSize;
  const int ciphertextSize = static_cast<int>(sealed.size() - kOverhead);
  // Copied because EVP_CIPHER_CTX_ctrl takes a non-const pointer.
  std::array<unsigned char, kTagSize> tag{};
  std::memcpy(tag.data(), ciphertext + ciphertextSize, tag.size());
  std::string plaintext(static_cast<std::size_t>(ciphertextSize), '\0');
  const auto context = NewCipherContext();
  int length = 0;
  // The tag must be set before DecryptFinal, which succeeds only if it matches the key, nonce,
  // name and ciphertext.
  const bool authentic =
      context &&
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(name), Length(name)) == 1 &&
      EVP_DecryptUpdate(context.get(), Bytes(plaintext), &length, ciphertext, ciphertextSize) ==
          1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context.get(), Bytes(plaintext) + length, &length) == 1;
  if (!authentic) {
    // DecryptUpdate has already written plaintext by the time the tag check fails, so the buffer
    // is wiped before it is released.
    OPENSSL_cleanse(plaintext.data(), plaintext.size());
    return Rejected(name);
  }
  return plaintext;
}

// The returned pointer refers to key_, which stays set once filled. A failure is not remembered,
// so the next call tries the file again.
const CredentialStore::Key* CredentialStore::UseKey() {
  if (!key_) key_ = ReadKeyFile();
  if (!key_) {
    std::error_code error;
    // A new key cannot open values sealed under the old one, so one is made only when nothing is
    // at the path, which includes a malformed file that ReadKeyFile has just moved away. A file
    // that exists but cannot be read is left alone.
    if (fs::symlink_status(keyFile_, error).type() == fs::file_type::not_found) {
      key_ = CreateKeyFile();
    } else {
      Log::Warning("credential key file {} cannot be read; credentials are unavailable",
                   keyFile_.string());
    }
  }
  return key_ ? &*key_ : nullptr;
}

std::optional<CredentialStore::Key> CredentialStore::ReadKeyFile() {
  std::ifstream file(keyFile_, std::ios::binary);
  if (!file) return std::nullopt;
  Key key{};
  file.read(reinterpret_cast<char*>(key.data()), key.size());
  // The peek catches files that are too long: of 33 bytes, 32 are read and one still follows.
  const bool exact = file.gcount() == static_cast<std::streamsize>(key.size()) &&
                     file.peek() == std::ifstream::traits_type::eof();
  std::error_code error;
  if (!exact) {
    OPENSSL_cleanse(key.data(), key.size());
    // If the rename fails the file is still in place, so UseKey sees it and does not create
    // another.
    const fs::path aside = AsidePath(keyFile_, "invalid");
    fs::rename(keyFile_, aside, error);
    Log::Warning(
        "credential key file {} is not {} bytes; moved to {}, stored credentials read as "
        "absent",
        keyFile_.string(), key.size(), aside.string());
    return std::nullopt;
  }
  // Masks out owner read and write, so any other bit shows: 0644 leaves 0044. The key is still
  // used after tightening.
  if ((fs::status(keyFile_, error).permissions() & ~kOwnerOnly) != fs::perms::none) {
    fs::permissions(keyFile_, kOwnerOnly, error);
    Log::Warning("credential key file {} was open to others; made owner-only", keyFile_.string());
  }
  return key;
}

std::optional<CredentialStore::Key> CredentialStore::CreateKeyFile() {
  std::error_code error;
  // True only when a folder was actually created, so the permissions of an existing one are not
  // changed.
  if (fs::create_directories(keyFolder_, error)) {
    fs::permissions(keyFolder_, fs::perms::owner_all, error);
  }
  // O_EXCL makes the open fail if anything is at the path, even a link, so an existing key is
  // never overwritten.
  const int file =
      error ? -1 : ::open(keyFile_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file < 0) {
    Log::Warning("credential key file {} cannot be created: {}", keyFile_.string(),
                 error ? error.message() : std::strerror(errno));
    return std::nullopt;
  }
  Key key{};
  // The fsync comes before the key is returned, so nothing is sealed under a key whose file has
  // not been flushed.
  const bool written = RAND_bytes(key.data(), static_cast<int>(key.size())) == 1 &&
                       ::write(file, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                       ::fsync(file) == 0;
  ::close(file);
  if (!written) {
    // A partial file would fail the length check at the next read and be moved aside.
    fs::remove(keyFile_, error);
    Log::Warning("credential key file {} could not be written", keyFile_.string());
    return std::nullopt;
  }
  return key;
}

}  // namespace engine
