/*
 * Brings differently written forms of the same URL to one spelling and picks single pieces out of
 * a URL. Splitting comes first and yields views into the caller's text; the absolute form is then
 * rebuilt piece by piece, each piece escaped with its own set of allowed characters, and dot steps
 * are taken out of the path last. The scheme, the fetch check and the last segment rest on the
 * same split, while cutting the query and unescaping work on the raw text. Text without a valid
 * scheme is not an error: it is returned unchanged or gives an empty scheme. No state is kept
 * between calls.
 */
#include "app/Support/Managers/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Support::Managers {
namespace {

struct Parts {
  std::string_view scheme;
  std::optional<std::string_view> authority;
  std::string_view path;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};

// The cast matters because the ctype functions are undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::optional<Parts> Split(std::string_view url) {
  const auto colon = url.find(':');
  // A colon further on, as in "/a:b", does not make a scheme, because everything before it must be
  // a scheme character and the first one a letter.
  if (colon == std::string_view::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(url[0])) ||
      !std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeChar))
    return std::nullopt;
  Parts parts{url.substr(0, colon), {}, {}, {}, {}};
  std::string_view rest = url.substr(colon + 1);
  // The fragment is cut off before the query is sought, since a '?' after the '#' belongs to the
  // fragment: "a#b?c" has no query.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    parts.fragment = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    parts.query = rest.substr(question + 1);
    rest = rest.substr(0, question);
  }
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // With no slash, find gives npos and min turns it into the full length, leaving the path
    // empty.
    const auto slash = std::min(rest.find('/'), rest.size());
    parts.authority = rest.substr(0, slash);
    rest.remove_prefix(slash);
  }
  parts.path = rest;
  return parts;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsEscapeAt(std::string_view text, std::size_t i) {
  return text[i] == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2]);
}

// Expects a hex digit, as IsEscapeAt has checked; 'B' becomes 'b' - 'a' + 10 = 11.
int HexValue(char c) {
  return std::isdigit(static_cast<unsigned char>(c))
             ? c - '0'
             : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

bool IsUnreserved(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
         c == '~';
}

char Unescaped(std::string_view text, std::size_t i) {
  return static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
}

constexpr std::string_view kSubDelimiters = "!$&'()*+,;=";

// One spelling for every character: unreserved ones stand as they are (escaped ones are
// decoded, so "%2e" is a dot), `allowed` ones too, every other byte is escaped in upper case.
// Applying it twice changes nothing.
std::string EncodeOnly(std::string_view text, std::string_view allowed) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsEscapeAt(text, i) && IsUnreserved(Unescaped(text, i))) {
      encoded += Unescaped(text, i);
      // Two here and one from the loop step past the whole three-character escape.
      i += 2;
    } else if (IsEscapeAt(text, i)) {
      encoded += '%';
      encoded += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
      encoded += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 2])));
      i += 2;
    } else if (IsUnreserved(c) || allowed.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too. A
      // space (0x20) becomes "%20".
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

// Sub-delimiters, ':' and '@' stand as they are, with `extra`.
std::string Encode(std::string_view text, std::string_view extra) {
  return EncodeOnly(text, std::string(kSubDelimiters) + ":@" + std::string(extra));
}

// A host in lower case; outside brackets a ':' would read as a port, so it is escaped.
std::string NormalHost(std::string_view host) {
  const bool bracketed = host.starts_with('[') && host.ends_with(']');
  const std::string allowed = std::string(kSubDelimiters) + (bracketed ? ":[]" : "");
  // Lower case after decoding ("%41" is "a"), escapes in upper case again afterwards.
  return EncodeOnly(Lower(EncodeOnly(host, allowed)), allowed);
}

// Removes the slash along with the segment: "/a/b" becomes "/a", and "/a" becomes empty.
void DropLastSegment(std::string& output) {
  const auto slash = output.rfind('/');
  output.erase(slash == std::string::npos ? 0 : slash);
}

// The dot-segment removal of RFC 3986, section 5.2.4.
std::string RemoveDotSegments(std::string_view input) {
  std::string output;
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./") || input.starts_with("/./")) {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../")) {
      input.remove_prefix(3);
      DropLastSegment(output);
    } else if (input == "/..") {
      input = "/";
      DropLastSegment(output);
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      // The search starts at 1 so that a leading slash travels with its segment; from 0 it would
      // find that slash, consume nothing and loop forever. "/a/b/../c" collects "/a/b", drops "/b"
      // at the dot step, then adds "/c" to give "/a/c".
      const auto end = std::min(input.find('/', 1), input.size());
      output.append(input.substr(0, end));
      input.remove_prefix(end);
    }
  }
  return output;
}

std::string NormalAuthority(std::string_view authority, const std::string& scheme) {
  std::string userInfo;
  // The last '@' ends the user info, whose letter case is kept, unlike the host's.
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    userInfo = Encode(authority.substr(0, at), "") + "@";
    authority.remove_prefix(at + 1);
  }
  const auto bracket = authority.rfind(']');
  const auto colon = authority.rfind(':');
  std::string_view port;
  // A colon inside brackets is part of the address: "[::1]" has no port, "[::1]:8080" has port
  // 8080.
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    port = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
  }
  // An empty port covers both "host" and "host:", so these and "host:80" under http come out
  // alike.
  const bool defaultPort =
      port.empty() || (scheme == "http" && port == "80") || (scheme == "https" && port == "443");
  return userInfo + NormalHost(authority) + (defaultPort ? "" : ":" + Encode(port, ""));
}

}  // namespace

std::string WebAddress::Absolute(std::string_view url) {
  const auto parts = Split(url);
  if (!parts) return std::string(url);
  const std::string scheme = Lower(parts->scheme);
  std::string absolute = scheme + ":";
  std::string_view path = parts->path;
  if (parts->authority) {
    absolute += "//" + NormalAuthority(*parts->authority, scheme);
    if (path.empty()) path = "/";
  }
  // Encoding has to precede the dot removal, because it turns "%2e%2e" into ".." and only then is
  // it seen as a step up. An escaped slash stays "%2F" and so never splits a segment.
  std::string normalPath = Encode(path, "/");
  if (normalPath.starts_with('/')) {
    normalPath = RemoveDotSegments(normalPath);
  } else {
    // A rootless path ("a/../b") loses its dot steps too, resolved as if rooted.
    normalPath = RemoveDotSegments("/" + normalPath).erase(0, 1);
  }
  // Without an authority a path beginning "//" would read as one on the next pass.
  if (!parts->authority && normalPath.starts_with("//")) normalPath = "/." + normalPath;
  absolute += normalPath;
  // Tested for presence, not content, so a bare trailing '?' is kept.
  if (parts->query) absolute += "?" + Encode(*parts->query, "/?");
  if (parts->fragment) absolute += "#" + Encode(*parts->fragment, "/?");
  return absolute;
}

std::string WebAddress::Scheme(std::string_view url) {
  const auto parts = Split(url);
  return parts ? Lower(parts->scheme) : std::string();
}

// The scheme arrives in lower case, so "HTTPS:" passes; text without a scheme gives an empty
// string and is refused.
bool WebAddress::IsFetchable(std::string_view url) {
  const std::string scheme = Scheme(url);
  return scheme == "http" || scheme == "https" || scheme == "file";
}

// Returns a view into the argument, still escaped and with dot steps unresolved. It is empty when
// the path is empty or ends in a slash.
std::string_view WebAddress::LastSegment(std::string_view url) {
  const auto parts = Split(url);
  const std::string_view path = parts ? parts->path : url.substr(0, url.find_first_of("?#"));
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Cuts at the first '?' only; a fragment with no '?' in front of it stays in the result.
std::string_view WebAddress::BeforeQuery(std::string_view url) {
  return url.substr(0, url.find('?'));
}

// Decodes in a single pass, so "%2541" gives "%41" and not "A". A '%' without two hex digits after
// it is copied as it stands.
std::string WebAddress::Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsEscapeAt(text, i)) {
      plain += Unescaped(text, i);
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

std::string WebAddress::FromPath(const std::filesystem::path& path) {
  return "file://" + Encode(path.generic_string(), "/");
}

}  // namespace Support::Managers
