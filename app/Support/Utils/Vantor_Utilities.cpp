/*
 * A set of helpers for saved data, hashing, parsing, downloads and scene layout. The save half
 * writes text to a file, plain or wrapped in two binary records, and stores two digests of it in
 * the preferences; loading recomputes both and returns nothing when either differs. Saving and
 * loading share DataSaveType, so a file has to be read in the mode it was written in. The layout
 * half records positions and sizes as lists that are matched to their objects by index.
 */
#include "app/Support/Utils/Vantor_Utilities.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/Support/Utils/CsvToJson.h"
#include "app/Support/Utils/HtmlColor.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Support::Extensions {
namespace {

constexpr const char* kNotAnObject =
    "This object has to be a GameObject or a Component or a UI Component!";

// The key is joined to a folder as a single file name: "slot1" passes, while "a/b", ".." and an
// empty key do not.
bool IsSafeKey(std::string_view key) {
  return !key.empty() && key.find_first_of("/\\") == std::string_view::npos && key != "." &&
         key != "..";
}

// With the defaults, key "slot1" becomes slot1.vantor in the Save folder. A given extension is
// appended as it stands, so it must bring its own dot.
std::filesystem::path SaveFilePath(std::string_view key,
                                   const std::optional<std::filesystem::path>& location,
                                   const std::optional<std::string>& extension) {
  const auto folder = location.value_or(Vantor_Utilities::SavePath());
  return folder / (std::string(key) + extension.value_or(".vantor"));
}

// Binary mode keeps line endings untranslated, so the digests see the bytes exactly as they lie on
// disk.
Bytes ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// SHA-256 of the serialised value; its first six bytes, big-endian, in decimal.
std::string IdOfSerialised(const Bytes& serialised) {
  const Bytes digest = Digest::Sha256(serialised);
  std::uint64_t id = 0;
  // Leading bytes 00 00 00 00 01 02 give "258". Six bytes stay below 2^48, so the id has at most
  // 15 digits and no leading zeros.
  for (int i = 0; i < 6; ++i) id = (id << 8) | digest[static_cast<std::size_t>(i)];
  return std::to_string(id);
}

// The MD5 digest is itself serialised and hashed again into a decimal id. The explicit span
// selects the byte overload of GenerateUniqueId.
std::string ChecksumId(std::span<const std::uint8_t> checkedBytes) {
  return Vantor_Utilities::GenerateUniqueId(
      std::span<const std::uint8_t>(Digest::Md5(checkedBytes)));
}

// The digest of the whole file, kept beside the old checksum: that one covers only the bytes after
// the record in the unreadable form, so it cannot tell one fresh file from another.
std::string FileDigestKey(std::string_view key) { return std::string(key) + "FileDigest"; }

std::string FileDigest(std::span<const std::uint8_t> file) {
  return Digest::ToHex(Digest::Sha256(file), false);
}

// A file saved before the whole-file digest existed has only the old checksum to match.
bool MatchesStoredDigests(std::string_view key, const Bytes& file, const Bytes& checked) {
  // The two entries are treated differently when absent: without the checksum the file is refused,
  // without the file digest the checksum alone decides.
  const std::string checksumKey = std::string(key) + "MD5";
  if (!engine::Prefs::HasKey(checksumKey) ||
      engine::Prefs::GetString(checksumKey) != ChecksumId(checked))
    return false;
  return !engine::Prefs::HasKey(FileDigestKey(key)) ||
         engine::Prefs::GetString(FileDigestKey(key)) == FileDigest(file);
}

// Strips repeated marks from both ends, and leaves any in the middle alone.
std::string_view TrimByteOrderMarks(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  while (text.starts_with(bom)) text.remove_prefix(bom.size());
  while (text.ends_with(bom)) text.remove_suffix(bom.size());
  return text;
}

// The stored text and the bytes its checksum covers, for the current save mode.
struct StoredText {
  std::string text;
  Bytes checked;
};

// Undoes the wrapping of SaveJson from the outside in: record, base64 text, record, text. Each
// step passes an empty result on, so damage at any layer gives nothing. Any mode other than
// Readable is read as the wrapped form, which is why LoadJsonData rules out other values first.
std::optional<StoredText> ReadStored(const Bytes& file) {
  if (Vantor_Utilities::DataSaveType == Vantor_Utilities::ESaveTypes::Readable)
    return StoredText{std::string(file.begin(), file.end()), file};
  const auto outer = NrbfFormat::ReadFrom(file);
  const auto* base64 = outer ? std::get_if<std::string>(&outer->value) : nullptr;
  const auto inner = base64 ? Digest::FromBase64(*base64) : std::nullopt;
  const auto value = inner ? NrbfFormat::ReadFrom(*inner) : std::nullopt;
  const auto* text = value ? std::get_if<std::string>(&value->value) : nullptr;
  if (!text) return std::nullopt;
  // Covers what follows the outer record, the same bytes SaveJson took its checksum from; it is
  // empty when the record fills the file.
  return StoredText{*text,
                    Bytes(file.begin() + static_cast<std::ptrdiff_t>(outer->length), file.end())};
}

// A null pointer fails both casts and so throws like an object of the wrong kind.
engine::GameObject& ObjectOf(engine::Object* object) {
  if (auto* gameObject = dynamic_cast<engine::GameObject*>(object)) return *gameObject;
  if (auto* component = dynamic_cast<engine::Component*>(object)) return component->GetGameObject();
  throw std::invalid_argument(kNotAnObject);
}

engine::RectTransform* RectOf(engine::Object* object) {
  return ObjectOf(object).GetComponent<engine::RectTransform>();
}

}  // namespace

std::filesystem::path Vantor_Utilities::SavePath() {
  return std::filesystem::path(engine::Application::PersistentDataPath()) / "Save";
}

// Returns the text itself in readable mode and its base64 form in unreadable mode. A bad key
// throws before anything is touched, and a mode outside the two returns "" without writing.
std::string Vantor_Utilities::SaveJson(std::string_view data, std::string_view key,
                                       std::optional<std::filesystem::path> location,
                                       std::optional<std::string> extension) {
  if (!IsSafeKey(key))
    throw std::invalid_argument("A save key cannot name a path: " + std::string(key));
  if (DataSaveType != ESaveTypes::Readable && DataSaveType != ESaveTypes::Unreadable) return "";
  const auto file = SaveFilePath(key, location, extension);
  SetEnvironmentVariableForSerialization();
  // Opening a file does not create its folder, so this has to come first.
  std::filesystem::create_directories(file.parent_path());
  std::string result;
  Bytes checked;
  if (DataSaveType == ESaveTypes::Unreadable) {
    result = Digest::ToBase64(ObjectToByteArray(data));
    const Bytes record = ObjectToByteArray(result);
    // Written over the old content without truncation, as the format always was.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Opening for both reading and writing fails when the file does not exist; opening for output
    // alone creates it on the first save.
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.write(reinterpret_cast<const char*>(record.data()),
              static_cast<std::streamsize>(record.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    const Bytes whole = ReadAll(file);
    // A shorter record leaves the tail of the old content behind. If the old file had 120 bytes
    // and the record has 100, the checksum covers the last 20; if the record reaches the end, it
    // covers nothing.
    checked.assign(whole.begin() + static_cast<std::ptrdiff_t>(record.size()), whole.end());
  } else {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // The flush forces buffered bytes out, so a write error shows up before any digest is stored.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    result = std::string(data);
    checked.assign(data.begin(), data.end());
  }
  engine::Prefs::SetString(std::string(key) + "MD5", ChecksumId(checked));
  // Read back from disk so that the digest includes any old tail, which the record alone would
  // miss.
  engine::Prefs::SetString(FileDigestKey(key), FileDigest(ReadAll(file)));
  // Committed now: a file whose checksum key was lost would read as absent.
  engine::Prefs::Save();
  return result;
}

// An unsuitable key, an absent file, damaged content, a digest mismatch and a read error all look
// the same to the caller: no value. The digests are compared before the text is handed out.
std::optional<std::string> Vantor_Utilities::LoadJsonData(
    std::string_view key, std::optional<std::filesystem::path> location,
    std::optional<std::string> extension) {
  try {
    if (!IsSafeKey(key)) return std::nullopt;
    const auto file = SaveFilePath(key, location, extension);
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    if (DataSaveType != ESaveTypes::Readable && DataSaveType != ESaveTypes::Unreadable)
      return std::nullopt;
    const Bytes bytes = ReadAll(file);
    const auto stored = ReadStored(bytes);
    if (!stored || !MatchesStoredDigests(key, bytes, stored->checked)) return std::nullopt;
    return std::string(TrimByteOrderMarks(stored->text));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Vantor_Utilities::GenerateUniqueId(std::string_view data) {
  return IdOfSerialised(ObjectToByteArray(data));
}

std::string Vantor_Utilities::GenerateUniqueId(std::span<const std::uint8_t> data) {
  return IdOfSerialised(ObjectToByteArray(data));
}

// Hashes the serialised form, not the bare characters, so the result differs from a plain MD5 of
// the same text.
std::string Vantor_Utilities::GetMD5CheckSum(std::string_view input) {
  return Digest::ToHex(Digest::Md5(ObjectToByteArray(input)), true);
}

// The path of each file goes into the digest before its content, so renaming a file or passing the
// folder by another path changes the result even when the contents are the same.
std::string Vantor_Utilities::CreateDirectoryMd5(const std::filesystem::path& srcPath) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(srcPath)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  // Directory iteration has no fixed order; without the sort the same tree could give different
  // digests.
  std::sort(files.begin(), files.end());
  Digest md5(Digest::Algorithm::Md5);
  for (const auto& file : files) {
    md5.Update(file);
    md5.Update(ReadAll(file));
  }
  return Digest::ToHex(md5.Finish(), false);
}

// Empty input means no value, while input that is not a recognised stream throws. Bytes after the
// end record are ignored.
std::optional<NrbfFormat::Value> Vantor_Utilities::ByteArrayToObject(
    std::span<const std::uint8_t> arrBytes) {
  if (arrBytes.empty()) return std::nullopt;
  auto read = NrbfFormat::ReadFrom(arrBytes);
  if (!read) throw std::invalid_argument("not a serialised string or byte array");
  return std::move(read->value);
}

void Vantor_Utilities::SetEnvironmentVariableForSerialization() {
  // Only iOS needed the reflection serialiser switch; no such build exists.
}

std::optional<std::string> Vantor_Utilities::GetJsonFromCSV(std::optional<std::string_view> value) {
  if (!value) return std::nullopt;
  return CsvToJson::Convert(*value);
}

// Collects each run of digits as one number and treats everything else as a separator, signs
// included: "a12b-7" gives 12 and 7. Text without digits gives an empty list.
std::vector<int> Vantor_Utilities::GetIntFromString(std::string_view inString) {
  std::vector<int> numbers;
  for (std::size_t start = inString.find_first_of("0123456789"); start != std::string_view::npos;) {
    const std::size_t end = inString.find_first_not_of("0123456789", start);
    const auto digits = inString.substr(start, end == std::string_view::npos ? end : end - start);
    int number = 0;
    const auto [last, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A run above 2147483647 abandons the whole call; the numbers already found are not returned.
    if (error != std::errc())
      throw std::out_of_range("Value was either too large or too small for an Int32.");
    numbers.push_back(number);
    start = end == std::string_view::npos ? end : inString.find_first_of("0123456789", end);
  }
  return numbers;
}

namespace {

// As the platform's integer parser: blanks around, an optional sign, digits, nothing else.
template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  // For "  42 " the first kept index is 2 and the last is 3, so the count is 3 - 2 + 1 = 2.
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  // std::from_chars does not accept a leading plus sign, so it is removed beforehand.
  if (text.starts_with('+')) text.remove_prefix(1);
  // For unsigned types std::from_chars takes no minus sign either. "-0" is still read as zero,
  // while "-5" and a lone "-" are refused.
  if (text.starts_with("-") && std::is_unsigned_v<T>) {
    if (text.find_first_not_of('0', 1) != std::string_view::npos || text.size() == 1)
      return std::nullopt;
    return T{0};
  }
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early means a stray character, so "12x" is refused instead of being read as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Missing, malformed and out-of-range text all give 0, which the caller cannot tell from a real
// "0".
int Vantor_Utilities::ToInt(std::optional<std::string_view> stringVal) {
  return stringVal ? ParseInteger<int>(*stringVal).value_or(0) : 0;
}

std::uint32_t Vantor_Utilities::TryParseConvinience(std::string_view str,
                                                    std::uint32_t failResult) {
  return ParseInteger<std::uint32_t>(str).value_or(failResult);
}

// Scales up, rounds and scales back: 0.25 to one digit goes through 2.5 and 2 to 0.2.
double Vantor_Utilities::RoundTo(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  // The default rounding mode sends halves to the even neighbour.
  return std::nearbyint(value * scale) / scale;
}

// Draws an upper and a lower bound first and then a value between them. For 10 with up 4 and down
// 2, the upper bound falls between 10 and 14 and the lower between 8 and 10, so results gather
// around 10.
float Vantor_Utilities::GetRandomNumberAround(float inValue, float up, float down) {
  const float hi = engine::Random::Range(inValue, inValue + up);
  const float lo = engine::Random::Range(inValue - down, inValue);
  return engine::Random::Range(lo, hi);
}

std::string Vantor_Utilities::Right(std::string_view value, std::size_t length) {
  // The check keeps the unsigned subtraction below from wrapping. A length equal to the size
  // returns the whole text, and zero returns "".
  if (length > value.size()) throw std::out_of_range("length is larger than the text");
  return std::string(value.substr(value.size() - length));
}

// Unreadable text falls back to the given default, or to white when there is none.
engine::Color Vantor_Utilities::ParseHtmlColor(std::string_view value,
                                               std::optional<engine::Color> defaultColor) {
  return HtmlColor::Parse(value).value_or(defaultColor.value_or(engine::Color::White()));
}

// Reduces a path or URL to its last segment, cut at the first dot: "/a/pic.v2.png" gives "pic".
std::string Vantor_Utilities::GetFileName(std::string_view fileUrl) {
  if (fileUrl.empty()) return "";
  std::string_view path = fileUrl;
  if (const auto scheme = path.find("://"); scheme != std::string_view::npos) {
    path.remove_prefix(scheme + 3);
    const auto slash = path.find('/');
    // With no slash after the host there is no path, so the result is empty and the host is not
    // taken for a file name.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
    // Query and fragment are cut only for URLs; in a plain path '?' and '#' count as part of the
    // name.
    path = path.substr(0, path.find_first_of("?#"));
  }
  const auto slash = path.find_last_of("/\\");
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

// Deletes files and whole sub-folders but keeps the directory itself. A directory that does not
// exist throws.
void Vantor_Utilities::Empty(const std::filesystem::path& directory) {
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    std::filesystem::remove_all(entry.path());
}

// Blocks the calling thread for a HEAD request. Only status 200 counts, and an exception on the
// way reads as "not there".
bool Vantor_Utilities::RemoteFileExists(const std::string& url) {
  try {
    const auto request = engine::WebRequest::HeadBlocking(url);
    return request->Result() == engine::WebRequestResult::Success && request->ResponseCode() == 200;
  } catch (const std::exception&) {
    return false;
  }
}

// The parameters are taken by value because the routine outlives the call that started it.
// OnFailure hears of failed requests; a body that is not a JSON object throws out of the routine
// instead.
engine::Routine Vantor_Utilities::HttpDownload(
    std::string url, std::function<void(DataStorage)> OnSuccess,
    std::function<void(const std::runtime_error&)> OnFailure, bool isBgProcess) {
  // A background download skips the OnLoad hook.
  if (!isBgProcess && OnLoad) OnLoad();
  auto request = engine::WebRequest::Get(url)->Send();
  co_await request;
  if (request->Result() != engine::WebRequestResult::Success) {
    if (OnFailure) OnFailure(std::runtime_error(request->Error()));
    co_return;
  }
  std::string_view body = request->Text();
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  auto json = nlohmann::json::parse(body);
  if (!json.is_object())
    throw nlohmann::json::type_error::create(302, "the download is not a JSON object", &json);
  DataStorage storage;
  storage.JsonList.push_back(std::move(json));
  engine::Log::Info("Get From " + url);
  engine::Log::Info("Data from post " + request->Text());
  if (OnSuccess) OnSuccess(std::move(storage));
}

// Reports the current state once, during the call; it does not watch for later changes.
void Vantor_Utilities::InternetStateChange(const std::function<void(bool)>& iStateChangeAction) {
  if (iStateChangeAction)
    iStateChangeAction(engine::Application::InternetReachability() !=
                       engine::NetworkReachability::NotReachable);
}

// The result keeps the order of the objects, so it can be given back to SetPositions with the same
// list.
std::vector<engine::Vector3> Vantor_Utilities::RecordPosition(
    const std::vector<engine::Object*>& objects) {
  std::vector<engine::Vector3> positions;
  for (auto* object : objects) positions.push_back(ObjectOf(object).GetTransform().Position());
  return positions;
}

std::vector<engine::Vector3> Vantor_Utilities::RecordPosition(
    const std::vector<engine::Image*>& images) {
  std::vector<engine::Vector3> positions;
  for (auto* image : images) positions.push_back(image->GetTransform().Position());
  return positions;
}

std::vector<engine::Vector2> Vantor_Utilities::RecordSizeDelta(
    const std::vector<engine::Object*>& objects) {
  std::vector<engine::Vector2> sizes;
  for (auto* object : objects) {
    if (auto* rect = RectOf(object)) sizes.push_back(rect->SizeDelta());
  }
  return sizes;
}

std::vector<engine::Vector2> Vantor_Utilities::RecordSizeDelta(
    const std::vector<engine::Image*>& images) {
  std::vector<engine::Vector2> sizes;
  // Each image must carry a RectTransform, as the result is used directly.
  for (auto* image : images) sizes.push_back(RectOf(image)->SizeDelta());
  return sizes;
}

// Pairs objects and positions by index. A shorter position list throws when it runs out, after the
// earlier objects have already moved; surplus positions are ignored.
void Vantor_Utilities::SetPositions(const std::vector<engine::Object*>& objects,
                                    const std::vector<engine::Vector3>& positionList) {
  for (std::size_t i = 0; i < objects.size(); ++i)
    ObjectOf(objects[i]).GetTransform().SetPosition(positionList.at(i));
}

void Vantor_Utilities::SetPositions(const std::vector<engine::Image*>& images,
                                    const std::vector<engine::Vector3>& positionList) {
  for (std::size_t i = 0; i < images.size(); ++i)
    images[i]->GetTransform().SetPosition(positionList.at(i));
}

void Vantor_Utilities::SetSizeDelta(const std::vector<engine::Object*>& objects,
                                    const std::vector<engine::Vector2>& sizeDeltaList) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (auto* rect = RectOf(objects[i])) rect->SetSizeDelta(sizeDeltaList.at(i));
  }
}

// Sizes are matched by index as in SetPositions, so the list needs at least one entry per image.
void Vantor_Utilities::SetSizeDelta(const std::vector<engine::Image*>& images,
                                    const std::vector<engine::Vector2>& sizeDeltaList) {
  for (std::size_t i = 0; i < images.size(); ++i)
    RectOf(images[i])->SetSizeDelta(sizeDeltaList.at(i));
}

}  // namespace Support::Extensions
