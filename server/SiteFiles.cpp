/*
 * Serves page templates and public files out of the table compiled into the program, without
 * reading the disk. Both entry points build a full path and look it up by exact comparison; a
 * missing template throws, while a missing public file becomes a 404 reply.
 */
#include "server/SiteFiles.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "server/ServerFiles.h"

namespace server {

namespace {

std::optional<std::string_view> Find(std::string_view path) {
  for (const auto& file : ServerFiles()) {
    if (file.path == path) return file.Text();
  }
  return std::nullopt;
}

std::string ContentType(std::string_view path) {
  if (path.ends_with(".html")) return "text/html; charset=utf-8";
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".css")) return "text/css";
  return "application/octet-stream";
}

}  // namespace

std::string_view PageTemplate(std::string_view name) {
  const std::string path = "templates/" + std::string(name);
  const auto page = Find(path);
  if (!page) throw std::logic_error("no page template " + path);
  return *page;
}

Reply PublicFile(std::string_view urlPath) {
  // "/" becomes "public/index.html" and "/a.css" becomes "public/a.css"; the URL path brings its
  // own leading slash.
  const std::string path = "public" + std::string(urlPath == "/" ? "/index.html" : urlPath);
  const auto file = Find(path);
  if (!file) return Reply::Text(404, "Not Found");
  return {200, ContentType(path), std::string(*file)};
}

}  // namespace server
