#include "app/Shell/PageLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/routines/Waits.h"
#include "services/Services.h"

namespace Shell {

namespace {

constexpr std::string_view kExtensions[] = {".jpg", ".js", ".html"};

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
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

std::string PageLoader::SpacesEncoded(std::string_view address) {
  std::string encoded;
  for (const char c : address) {
    if (c == ' ') {
      encoded += "%20";
    } else {
      encoded += c;
    }
  }
  return encoded;
}

std::optional<std::string> PageLoader::ShippedName(std::string_view address, std::string_view ext) {
  std::string name(address);
  if (const std::size_t html = name.rfind(".html"); html != std::string::npos) {
    name.replace(html, 5, ext);
  }
  const std::filesystem::path path(name);
  if (name.empty() || path.is_absolute() || path.has_root_name()) return std::nullopt;
  for (const auto& step : path) {
    if (step == "..") return std::nullopt;
  }
  return name;
}

engine::Routine PageLoader::Load(std::shared_ptr<services::WebView> view, std::string address) {
  if (IsWebAddress(address)) {
    view->LoadUrl(SpacesEncoded(address));
    co_return;
  }
  const std::string assets = engine::Application::StreamingAssetsPath();
  const std::filesystem::path data = engine::Application::PersistentDataPath();
  for (const std::string_view ext : kExtensions) {
    const auto name = ShippedName(address, ext);
    if (!name) {
      engine::Log::Warning("Refusing to open \"{}\": it is not a page of the app", address);
      co_return;
    }
    std::optional<std::string> bytes;
    if (assets.find("://") != std::string::npos) {
      auto request = engine::WebRequest::Get(assets + "/" + *name)->Send();
      co_await request;
      if (request->Result() == engine::WebRequestResult::Success) bytes = request->Text();
    } else {
      bytes = ReadFile(std::filesystem::path(assets) / *name);
    }
    const std::filesystem::path written = data / *name;
    if (bytes && !WriteFile(written, *bytes)) {
      engine::Log::Warning("Could not write {}", written.string());
    }
    if (ext == ".html") view->LoadUrl(SpacesEncoded("file://" + written.string()));
  }
}

}  // namespace Shell
