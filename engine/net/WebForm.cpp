/*
 * Builds a form body: AddField stores raw names and values, and Encoded escapes both each time it
 * is called, so text must not be escaped beforehand.
 */
#include "engine/net/WebForm.h"

#include <fmt/format.h>

#include <string_view>

namespace engine {
namespace {

bool IsLeftAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}

// The byte-wise serialiser of the URL standard: UTF-8 bytes outside the safe set become %XX.
std::string EncodeComponent(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, bytes above 0x7F are negative; the cast makes "é" come out as %C3%A9.
    const auto c = static_cast<unsigned char>(ch);
    if (IsLeftAsIs(c)) {
      encoded += ch;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
}

void WebForm::AddField(std::string name, int value) {
  AddField(std::move(name), std::to_string(value));
}

std::string WebForm::Encoded() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    // The "=" written for each field makes the body non-empty after the first, even when that
    // field's name and value are both empty.
    if (!body.empty()) body += '&';
    body += EncodeComponent(name);
    body += '=';
    body += EncodeComponent(value);
  }
  return body;
}

}  // namespace engine
