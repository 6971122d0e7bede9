/*
 * Splits url-encoded text into name and value pairs and looks them up by a linear search.
 * Splitting comes before decoding, so an encoded "&" or "=" stays part of its field.
 */
#include "server/FormFields.h"

#include <charconv>

namespace server {

namespace {

std::string Decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned int byte = 0;
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() &&
               std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr ==
                   text.data() + i + 3) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

FormFields FormFields::Parse(std::string_view encoded) {
  std::vector<Field> fields;
  while (!encoded.empty()) {
    const std::size_t end = encoded.find('&');
    const std::string_view piece = encoded.substr(0, end);
    encoded = end == std::string_view::npos ? std::string_view() : encoded.substr(end + 1);
    if (piece.empty()) continue;
    // Only the first "=" divides the piece: "a=b=c" gives the name "a" and the value "b=c".
    const std::size_t equals = piece.find('=');
    fields.emplace_back(Decode(piece.substr(0, equals)),
                        equals == std::string_view::npos ? "" : Decode(piece.substr(equals + 1)));
  }
  return FormFields(std::move(fields));
}

// The view points into this object's own storage, so it must not outlive the object.
std::optional<std::string_view> FormFields::Find(std::string_view name) const {
  for (const auto& [fieldName, value] : fields_) {
    if (fieldName == name) return value;
  }
  return std::nullopt;
}

}  // namespace server
