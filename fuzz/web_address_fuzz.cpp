#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/Support/Managers/Vantor_FileManager.h"
#include "app/Support/Managers/WebAddress.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "fuzz/FuzzInput.h"

namespace {

using Support::Managers::Vantor_FileManager;
using Support::Managers::WebAddress;

// The path of an address with a scheme: after the authority, before the query or fragment.
std::string_view PathOf(std::string_view address) {
  address = address.substr(0, address.find_first_of("?#"));
  address.remove_prefix(address.find(':') + 1);
  if (address.starts_with("//")) {
    address.remove_prefix(2);
    address.remove_prefix(std::min(address.find('/'), address.size()));
  }
  return address;
}

bool ClimbsOut(std::string_view path) {
  while (true) {
    const std::size_t slash = path.find('/');
    if (WebAddress::Unescape(path.substr(0, slash)) == "..") return true;
    if (slash == std::string_view::npos) return false;
    path.remove_prefix(slash + 1);
  }
}

// The cache file of an address; nothing when the cache keeps no such file.
std::optional<std::filesystem::path> CacheName(std::string_view address) {
  try {
    return Vantor_FileManager::GetFilePath(address);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

void CheckCacheName(std::string_view address, const std::string& normal) {
  const auto name = CacheName(address);
  fuzz::Require(name == CacheName(normal), "an address and its normal form share a cache name");
  if (!name) return;
  using Support::Extensions::Vantor_Utilities;
  fuzz::Require(name->parent_path().parent_path() == Vantor_Utilities::SavePath(),
                "a cache file lies in a kind's folder");
  const std::string extension = name->extension().string();
  constexpr std::string_view kExtensions[] = {".avi", ".mp4", ".mp3", ".png", ".jpg", ".json"};
  fuzz::Require(std::ranges::find(kExtensions, extension) != std::end(kExtensions),
                "a cache file has a kind's extension");
}

}  // namespace

// Normalising an address is done once and for all, resolves every ".." step however it is
// spelled, and gives one file one cache name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SharedEngine();
  const std::string_view address = fuzz::Text(data, size);
  const std::string normal = WebAddress::Absolute(address);
  fuzz::Require(WebAddress::Absolute(normal) == normal, "normalising is idempotent");
  if (!WebAddress::Scheme(address).empty())
    fuzz::Require(!ClimbsOut(PathOf(normal)), "a normalised address holds no \"..\" step");
  (void)Vantor_FileManager::GetFileName(address);
  CheckCacheName(address, normal);
  return 0;
}
