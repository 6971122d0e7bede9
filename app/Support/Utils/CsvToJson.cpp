/*
 * Writes the JSON text by hand from the split lines, then has nlohmann::json parse it, which both
 * checks and reformats it. The first non-empty line supplies the member names for the lines after
 * it.
 */
#include "app/Support/Utils/CsvToJson.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

namespace Support::Extensions {
namespace {

// The parts are views into text, which must outlive them. Without dropEmpty, "a,,b" gives three
// parts, so fields stay in step with their headers.
std::vector<std::string_view> Split(std::string_view text, char separator, bool dropEmpty) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    const auto part = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!(dropEmpty && part.empty())) parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// As the platform's number parser: surrounding blanks allowed, the rest must be a number.
bool IsNumber(std::string_view field) {
  const auto first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const auto last = field.find_last_not_of(" \t");
  field = field.substr(first, last - first + 1);
  double value = 0;
  // The parse must reach the field's end: "12abc" yields 12 but stays text. A leading plus is
  // refused too, so "+5" becomes a string.
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size();
}

std::string Member(std::string_view header, std::string_view field) {
  std::string member = " \"";
  member.append(header).append("\": ");
  if (IsNumber(field))
    member.append(field);
  else
    member.append("\"").append(field).append("\"");
  return member;
}

}  // namespace

std::string CsvToJson::Convert(std::string_view csv) {
  std::vector<std::string_view> lines = Split(csv, '\n', true);
  for (auto& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  // A blank line ending in "\r\n" is empty only after the trim above, so Split could not drop it.
  std::erase_if(lines, [](std::string_view line) { return line.empty(); });
  std::string json = "[";
  if (!lines.empty()) {
    const auto headers = Split(lines.front(), ',', false);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto fields = Split(lines[i], ',', false);
      json += i > 1 ? ",{" : "{";
      // The shorter side decides: a line with too few fields lacks the last members, and surplus
      // fields are ignored.
      for (std::size_t f = 0; f < fields.size() && f < headers.size(); ++f)
        json += (f > 0 ? "," : "") + Member(headers[f], fields[f]);
      json += "}";
    }
  }
  json += "]";
  return nlohmann::json::parse(json).dump(2);
}

}  // namespace Support::Extensions
