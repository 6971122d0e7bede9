#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Support::Managers {

// The pieces of a web address that the file cache reads, and its one normalised spelling.
class WebAddress {
 public:
  // One spelling per address, so one file gets one cache name: scheme and host in lower case, no
  // default port, "/" for an empty path, escapes of unreserved characters decoded (a "%2e" step
  // is a dot), dot segments resolved, characters that may not stand in an address escaped
  // (escapes in upper case). A normalised address comes back unchanged. Text without a scheme
  // comes back as it is.
  static std::string Absolute(std::string_view url);
  // In lower case; empty when there is none.
  static std::string Scheme(std::string_view url);
  // The schemes the cache fetches: http, https and file.
  static bool IsFetchable(std::string_view url);
  // The last segment of the path, without query or fragment; text without a scheme is a path.
  static std::string_view LastSegment(std::string_view url);
  // The address up to its first "?".
  static std::string_view BeforeQuery(std::string_view url);
  // %XX escapes decoded; a malformed escape stays as it is.
  static std::string Unescape(std::string_view text);
  // A file:// address for a local path.
  static std::string FromPath(const std::filesystem::path& path);
};

}  // namespace Support::Managers
