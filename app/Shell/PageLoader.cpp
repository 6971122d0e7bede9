/*
 * Shows an address in a web view, either straight from the web or by way of files copied into the
 * data folder. Load passes web addresses on with their spaces encoded; for others CanOpen must
 * agree first, testing the name for the three extensions with ShippedName and Inside. Each file is
 * then read from the assets, by request when their path has a scheme and from disk otherwise, and
 * written under the data folder, where the page is opened through a file address.
 */
#include "app/Shell/PageLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/routines/Waits.h"
#include "services/Services.h"

namespace Shell {

namespace fs = std::filesystem;

namespace {

// ".html" stays last: Load opens the page on reaching it, and the companions must be written by
// then.
constexpr std::string_view kExtensions[] = {".jpg", ".js", ".html"};

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  // The error is not examined because a folder that could not be made leaves the stream unopened,
  // and the result is then false.
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Nothing for a malformed escape or an encoded slash: a name has no reason to hide its steps.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Two digits must follow the sign: in "a%4" i is 1 and 3 >= 3 refuses the name, while "a%41"
    // goes on to 4 * 16 + 1 = 65, an "A".
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const char c = static_cast<char>(high * 16 + low);
    if (c == '/' || c == '\\') return std::nullopt;
    decoded += c;
    i += 2;
  }
  return decoded;
}

// Back slashes, schemes, drives and control characters have no place in a shipped page's name.
bool IsForbidden(char c) {
  // Where char is signed, bytes above 0x7f are negative; without the cast, UTF-8 letters would
  // count as control characters.
  const auto byte = static_cast<unsigned char>(c);
  return c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f;
}

std::string UrlPath(std::string_view path) {
  std::string encoded;
  for (const char c : path) {
    if (c == '%' || c == ' ' || c == '?' || c == '#') {
      // A space becomes "%20" and a literal "%" becomes "%25"; slashes pass unchanged, so the
      // folders in the path survive.
      encoded += fmt::format("%{:02X}", c);
    } else {
      encoded += c;
    }
  }
  return encoded;
}

}  // namespace

std::shared_ptr<services::WebView> PageLoader::Create(services::WebViewCallbacks callbacks,
                                                      const services::WebViewMargins& margins) {
  auto view =
      services::Services::Current().Get<services::WebViewFactory>().Create(std::move(callbacks));
  view->SetMargins(margins);
  view->SetVisibility(true);
  return view;
}

bool PageLoader::IsWebAddress(std::string_view address) {
  return address.starts_with("http");
}

bool PageLoader::CanOpen(std::string_view address) {
  if (IsWebAddress(address)) return true;
  const std::string assets = engine::Application::StreamingAssetsPath();
  // An assets path with a scheme is not a folder on disk, so links cannot be followed in it and
  // only the data folder is checked.
  const bool localAssets = assets.find("://") == std::string::npos;
  for (const std::string_view ext : kExtensions) {
    const auto name = ShippedName(address, ext);
    if (!name || !Inside(engine::Application::PersistentDataPath(), *name) ||
        (localAssets && !Inside(assets, *name))) {
      engine::Log::Warning("Refusing to open \"{}\": it is not a page of the app", address);
      return false;
    }
  }
  return true;
}

std::string PageLoader::SpacesEncoded(std::string_view address) {
  std::string encoded;
  for (const char c : address) {
    // Only spaces change, so escapes already present in a web address are not encoded twice.
    if (c == ' ') {
      encoded += "%20";
    } else {
      encoded += c;
    }
  }
  return encoded;
}

std::string PageLoader::FileUrl(const fs::path& path) {
  return "file://" + UrlPath(path.string());
}

std::optional<std::string> PageLoader::ShippedName(std::string_view address, std::string_view ext) {
  auto name = PercentDecoded(address);
  if (!name || name->empty() || std::ranges::any_of(*name, IsForbidden)) return std::nullopt;
  // For ".js", "help/index.html" becomes "help/index.js". A name without ".html" stays the same
  // for each extension.
  if (const std::size_t html = name->rfind(".html"); html != std::string::npos) {
    name->replace(html, 5, ext);
  }
  const fs::path path = fs::path(*name).lexically_normal();
  // Refuses names that are no file: "pages/" has no last part, and "a/.." normalises to ".".
  if (path.empty() || path.has_root_path() || !path.has_filename() || path == ".") {
    return std::nullopt;
  }
  if (*path.begin() == "..") return std::nullopt;  // normalising leaves ".." only in front
  return path.generic_string();
}

std::optional<fs::path> PageLoader::Inside(const fs::path& folder, const std::string& name) {
  std::error_code error;
  fs::path base = fs::weakly_canonical(folder, error);
  if (error) return std::nullopt;
  // A trailing slash gives base an empty last element, which would find no match in full and make
  // every name look outside.
  if (!base.has_filename()) base = base.parent_path();
  // The weak form accepts a file that does not exist yet, as before the first copy, and still
  // follows links in the part that does.
  const fs::path full = fs::weakly_canonical(folder / name, error);
  if (error) return std::nullopt;
  // Whole path elements are compared, so "/data/app2/x" is not inside "/data/app", as a plain text
  // prefix would have it. Reaching the end of base means that all of it matched.
  const auto [stop, ignored] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (stop != base.end() || full == base) return std::nullopt;
  return folder / name;
}

// Both parameters are taken by value because the routine can suspend on a request and outlast the
// caller's own copies.
engine::Routine PageLoader::Load(std::shared_ptr<services::WebView> view, std::string address) {
  if (IsWebAddress(address)) {
    view->LoadUrl(SpacesEncoded(address));
    co_return;
  }
  if (!CanOpen(address)) co_return;
  const std::string assets = engine::Application::StreamingAssetsPath();
  const bool remoteAssets = assets.find("://") != std::string::npos;
  const fs::path data = engine::Application::PersistentDataPath();
  for (const std::string_view ext : kExtensions) {
    // CanOpen got a name for this address with each extension, so the result here holds a value.
    const std::string name = *ShippedName(address, ext);
    const fs::path written = data / name;
    std::optional<std::string> bytes;
    if (remoteAssets) {
      auto request = engine::WebRequest::Get(assets + "/" + UrlPath(name))->Send();
      co_await request;
      if (request->Result() == engine::WebRequestResult::Success) bytes = request->Text();
    } else {
      bytes = ReadFile(fs::path(assets) / name);
    }
    // When the read failed nothing is written: a copy from an earlier run stays in place, and the
    // page is opened from it.
    if (bytes && !WriteFile(written, *bytes)) {
      engine::Log::Warning("Could not write {}", written.string());
    }
    if (ext == ".html") view->LoadUrl(FileUrl(written));
  }
}

}  // namespace Shell
