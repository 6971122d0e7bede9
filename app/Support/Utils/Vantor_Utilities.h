#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Support/Utils/DataStorage.h"
#include "app/Support/Utils/Digest.h"
#include "app/Support/Utils/EnumTable.h"
#include "app/Support/Utils/FieldInfo.h"
#include "app/Support/Utils/NrbfFormat.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class Object;
class Image;
}  // namespace engine

namespace Support::Extensions {

// The library's toolbox: checksummed save files, digests and ids, text and number helpers,
// remote checks and downloads, field helpers, and recorders of UI positions and sizes.
class Vantor_Utilities {
 public:
  enum class ESaveTypes { Readable = 0, Unreadable = 1 };

  static inline std::function<void()> OnLoad;
  // Kept for callers that subscribe; nothing raises it.
  static inline std::function<void()> OnLoadDone;
  static inline ESaveTypes DataSaveType = ESaveTypes::Unreadable;

  static std::filesystem::path SavePath();

  // Save files. Keys name files, so a key holding a path separator or ".." is refused:
  // SaveJson throws std::invalid_argument, LoadJsonData reads nothing.
  static std::string SaveJson(std::string_view data, std::string_view key,
                              std::optional<std::filesystem::path> location = std::nullopt,
                              std::optional<std::string> extension = std::nullopt);
  static std::optional<std::string> LoadJsonData(
      std::string_view key, std::optional<std::filesystem::path> location = std::nullopt,
      std::optional<std::string> extension = std::nullopt);
  template <typename T>
  static T LoadJsonData(std::string_view key,
                        std::optional<std::filesystem::path> location = std::nullopt,
                        std::optional<std::string> extension = std::nullopt) {
    const auto text = LoadJsonData(key, std::move(location), std::move(extension));
    return text ? nlohmann::json::parse(*text).get<T>() : T{};
  }

  // Digests and ids of serialised values.
  static std::string GenerateUniqueId(std::string_view data);
  static std::string GenerateUniqueId(std::span<const std::uint8_t> data);
  static std::string GetMD5CheckSum(std::string_view input);
  static std::string CreateDirectoryMd5(const std::filesystem::path& srcPath);
  static Bytes ObjectToByteArray(std::string_view obj) { return NrbfFormat::Write(obj); }
  static Bytes ObjectToByteArray(std::span<const std::uint8_t> obj) {
    return NrbfFormat::Write(obj);
  }
  static std::optional<NrbfFormat::Value> ByteArrayToObject(std::span<const std::uint8_t> arrBytes);
  // Values are copied deeply by their own copy constructor.
  template <typename T>
  static T Clone(const T& objSource) {
    return objSource;
  }
  static void SetEnvironmentVariableForSerialization();

  // Text, numbers and collections.
  static std::optional<std::string> GetJsonFromCSV(std::optional<std::string_view> value);
  // Throws std::out_of_range for a digit run beyond 32 bits.
  static std::vector<int> GetIntFromString(std::string_view inString);
  static int ToInt(std::optional<std::string_view> stringVal);
  static std::uint32_t TryParseConvinience(std::string_view str, std::uint32_t failResult);
  template <typename T>
  static T LimitToRange(T value, T inclusiveMinimum, T inclusiveMaximum) {
    return std::clamp(value, inclusiveMinimum, inclusiveMaximum);
  }
  static float Fraction(float num, float percentage) { return percentage / 100 * num; }
  static double RoundTo(double value, int digits);
  static bool DifferenceCompare(float value, float other, float tolerance) {
    return std::abs(value - other) < tolerance;
  }
  static float GetRandomNumberAround(float inValue, float up, float down);
  // Throws std::out_of_range when length exceeds the text.
  static std::string Right(std::string_view value, std::size_t length);
  template <typename E>
  static E ToEnum(std::string_view value, E defaultValue) {
    return EnumFromName<E>(value).value_or(defaultValue);
  }
  template <typename T>
  static T NextOf(const std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() || std::next(it) == list.end() ? list.front() : *std::next(it);
  }
  template <typename A, typename B, typename F>
  static auto Zip(const std::vector<A>& seqA, const std::vector<B>& seqB, F func) {
    std::vector<std::invoke_result_t<F, const A&, const B&>> zipped;
    for (std::size_t i = 0; i < seqA.size() && i < seqB.size(); ++i)
      zipped.push_back(func(seqA[i], seqB[i]));
    return zipped;
  }
  static engine::Color ParseHtmlColor(std::string_view value,
                                      std::optional<engine::Color> defaultColor = std::nullopt);
  static std::string GetFileName(std::string_view fileUrl);

  // Files and network.
  static void Empty(const std::filesystem::path& directory);
  // Blocks for one HEAD request, within the web requests' timeout.
  static bool RemoteFileExists(const std::string& url);
  // A frame routine: start it on a behaviour.
  static engine::Routine HttpDownload(std::string url, std::function<void(DataStorage)> OnSuccess,
                                      std::function<void(const std::runtime_error&)> OnFailure,
                                      bool isBgProcess = false);
  static void InternetStateChange(const std::function<void(bool)>& iStateChangeAction);

  // Field helpers over a type's field list (see FieldInfo.h).
  template <typename T>
  static std::vector<FieldInfo<T>> GetFilteredFieldInfos() {
    auto fields = T::Fields();
    std::erase_if(fields, [](const FieldInfo<T>& field) { return field.skipped; });
    return fields;
  }
  template <typename T>
  static std::vector<std::any> RecordClassDefault(const T& obj) {
    std::vector<std::any> values;
    for (const auto& field : GetFilteredFieldInfos<T>()) values.push_back(field.get(obj));
    return values;
  }
  template <typename T>
  static void SetClassDefaults(T& obj, const std::vector<std::any>& defaultFieldValues) {
    const auto fields = GetFilteredFieldInfos<T>();
    for (std::size_t i = 0; i < fields.size() && i < defaultFieldValues.size(); ++i)
      fields[i].set(obj, defaultFieldValues[i]);
  }
  template <typename T>
  static std::map<std::string, std::string> GetQueriesFromFields(const T& c) {
    std::map<std::string, std::string> queries;
    for (const auto& field : T::Fields()) queries[field.name] = field.text(c);
    return queries;
  }

  // Positions and sizes of scene objects, components and UI images. An element that is null or
  // neither a game object nor a component throws std::invalid_argument.
  static std::vector<engine::Vector3> RecordPosition(const std::vector<engine::Object*>& objects);
  static std::vector<engine::Vector3> RecordPosition(const std::vector<engine::Image*>& images);
  static std::vector<engine::Vector2> RecordSizeDelta(const std::vector<engine::Object*>& objects);
  static std::vector<engine::Vector2> RecordSizeDelta(const std::vector<engine::Image*>& images);
  static void SetPositions(const std::vector<engine::Object*>& objects,
                           const std::vector<engine::Vector3>& positionList);
  static void SetPositions(const std::vector<engine::Image*>& images,
                           const std::vector<engine::Vector3>& positionList);
  static void SetSizeDelta(const std::vector<engine::Object*>& objects,
                           const std::vector<engine::Vector2>& sizeDeltaList);
  static void SetSizeDelta(const std::vector<engine::Image*>& images,
                           const std::vector<engine::Vector2>& sizeDeltaList);
};

}  // namespace Support::Extensions
