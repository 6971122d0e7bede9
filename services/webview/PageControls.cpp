/*
 * Finds the elements of a page that carry a data-bridge attribute, with a single forward scan
 * instead of a full HTML parser. FindPageControls looks for tag names in a lower-case copy of the
 * page, and ReadAttributes reads the original at the same positions, so values keep their case.
 * Values pass through DecodeEntities before they are stored. Malformed input raises no error: an
 * unclosed comment, quote or script runs to the end of the page.
 */
#include "services/webview/PageControls.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace services {

namespace {

constexpr std::size_t kLongestReference = 10;  // "&#x10FFFF;"

bool IsSpace(char c) {
  // The cast matters: isspace is undefined for a negative char, which a byte of UTF-8 text can be.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Writes one code point as one to four bytes, the lead byte taking the top bits and each later
// byte six more. 0x20AC, for example, becomes E2 82 AC. The caller must pass a valid code point,
// as nothing is checked here.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Takes what follows the "#": "39" and "x27" both give 39. Zero, surrogates and values above
// 0x10FFFF are refused. The sum cannot overflow, because DecodeEntities passes on at most eight
// characters.
std::optional<char32_t> NumericReference(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  char32_t code = 0;
  for (char c : digits) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : hex && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
    if (digit < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  }
  const bool valid = code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? std::optional(code) : std::nullopt;
}

// Returns nothing for a name it does not know, and the caller then keeps the text as written.
// Names match by exact case, so "&AMP;" is not decoded.
std::optional<std::string> Reference(std::string_view name) {
  static const std::map<std::string_view, std::string_view> kNamed = {
      {"amp", "&"}, {"quot", "\""}, {"lt", "<"}, {"gt", ">"}, {"apos", "'"}};
  if (const auto named = kNamed.find(name); named != kNamed.end()) {
    return std::string(named->second);
  }
  if (name.empty() || name[0] != '#') return std::nullopt;
  const auto code = NumericReference(name.substr(1));
  if (!code) return std::nullopt;
  std::string text;
  AppendUtf8(text, *code);
  return text;
}

// Reads one start tag's attributes from just after its name; leaves `pos` after the tag.
std::map<std::string, std::string> ReadAttributes(std::string_view html, std::size_t& pos) {
  std::map<std::string, std::string> attributes;
  const std::size_t n = html.size();
  while (pos < n && html[pos] != '>') {
    if (IsSpace(html[pos]) || html[pos] == '/') {
      ++pos;
      continue;
    }
    const std::size_t nameStart = pos;
    while (pos < n && !IsSpace(html[pos]) && html[pos] != '=' && html[pos] != '>' &&
           html[pos] != '/') {
      ++pos;
    }
    // The name is empty when a stray "=" stands here; consuming that sign below is what keeps the
    // loop moving.
    std::string name = Lower(html.substr(nameStart, pos - nameStart));
    while (pos < n && IsSpace(html[pos])) ++pos;
    std::string value;
    if (pos < n && html[pos] == '=') {
      ++pos;
      while (pos < n && IsSpace(html[pos])) ++pos;
      if (pos < n && (html[pos] == '"' || html[pos] == '\'')) {
        // A ">" inside quotes belongs to the value and does not end the tag. Without a closing
        // quote the value takes the rest of the page.
        const std::size_t close = html.find(html[pos], pos + 1);
        const std::size_t end = close == std::string_view::npos ? n : close;
        value = html.substr(pos + 1, end - pos - 1);
        pos = std::min(n, end + 1);
      } else {
        const std::size_t valueStart = pos;
        while (pos < n && !IsSpace(html[pos]) && html[pos] != '>') ++pos;
        value = html.substr(valueStart, pos - valueStart);
      }
    }
    // emplace keeps the first value when an attribute is repeated.
    attributes.emplace(std::move(name), DecodeEntities(value));
  }
  if (pos < n) ++pos;
  return attributes;
}

std::size_t SkipPast(std::string_view text, std::string_view marker, std::size_t from) {
  const std::size_t found = text.find(marker, from);
  return found == std::string_view::npos ? text.size() : found + marker.size();
}

}  // namespace

std::string DecodeEntities(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      const std::size_t semicolon = text.find(';', i + 1);
      // The length limit keeps a lone "&" from pairing with a semicolon far off in the text.
      if (semicolon != std::string_view::npos && semicolon - i <= kLongestReference) {
        if (const auto replacement = Reference(text.substr(i + 1, semicolon - i - 1))) {
          decoded += *replacement;
          // Decoding resumes after the semicolon and the replacement is not read again, so
          // "&amp;lt;" becomes "&lt;" and not "<".
          i = semicolon;
          continue;
        }
      }
    }
    decoded += text[i];
  }
  return decoded;
}

std::vector<PageControl> FindPageControls(std::string_view html) {
  const std::string lower = Lower(html);
  std::vector<PageControl> controls;
  std::size_t pos = 0;
  while ((pos = lower.find('<', pos)) != std::string::npos) {
    if (lower.compare(pos, 4, "<!--") == 0) {
      pos = SkipPast(lower, "-->", pos + 4);
      continue;
    }
    const std::size_t nameStart = pos + 1;
    std::size_t nameEnd = nameStart;
    while (nameEnd < lower.size() && std::isalnum(static_cast<unsigned char>(lower[nameEnd]))) {
      ++nameEnd;
    }
    if (nameEnd == nameStart) {  // an end tag, a declaration, or a stray "<"
      pos = nameStart;
      continue;
    }
    const std::string tag = lower.substr(nameStart, nameEnd - nameStart);
    pos = nameEnd;
    auto attributes = ReadAttributes(html, pos);
    // The body is skipped after the tag's own attributes are read, so a script tag with
    // data-bridge still counts as a control itself.
    if (tag == "script" || tag == "style") pos = SkipPast(lower, "</" + tag, pos);
    if (const auto bridge = attributes.find("data-bridge"); bridge != attributes.end()) {
      // Looking up a missing id inserts an empty one; a map insertion leaves the bridge iterator
      // valid.
      controls.push_back({attributes["id"], bridge->second});
    }
  }
  return controls;
}

}  // namespace services
