/*
 * Converts a recorded match to JSON text and back, checking the numbers that could make a replay
 * run away. ToJson splits the frames into three lists: their lengths, packed as runs, and the
 * input and outside events, each tagged with the index of its frame. FromJson must therefore
 * rebuild the frames from the lengths first and then hang the events on them by index. Text that
 * is not JSON, a missing key, a value of the wrong type and a number outside its checked range all
 * reach the caller as RunFileError.
 */
#include "launch/RunFile.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Launch {
namespace {

using nlohmann::json;
using Event = engine::InputState::Event;
// The highest kind a file may hold. It relies on TouchCancel being the last enumerator: a kind
// added after it would be refused on reading until this constant follows.
constexpr int kLastKind = static_cast<int>(Event::Kind::TouchCancel);
// Bounds that keep a hostile file from exhausting memory, overflowing the clock or holding a
// replay in one frame: two days of frames at 60 a second, an hour a frame, a year of clock
// before the match, a thousand fixed steps a frame, twenty fingers.
constexpr long long kMostFrames = 10'000'000;
constexpr long long kLongestFrameNanos = 3'600'000'000'000;
constexpr long long kLatestStartNanos = 31'536'000'000'000'000;
constexpr double kMostStepsAFrame = 1000;
constexpr int kMostFingers = 20;

// An object whose one key names the type, so that an int 1 and a float 1 come back as what they
// were.
json PrefToJson(const engine::PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return {{"string", *text}};
  if (const auto* number = std::get_if<int>(&value)) return {{"int", *number}};
  return {{"float", std::get<float>(value)}};
}

// With none of the three keys present, at("float") throws, and FromJson reports that as a
// RunFileError.
engine::PreferenceValue PrefFromJson(const json& value) {
  if (value.contains("string")) return value.at("string").get<std::string>();
  if (value.contains("int")) return value.at("int").get<int>();
  return value.at("float").get<float>();
}

// Frame lengths as runs of equal lengths: a headless match is one pair.
json LengthsToJson(const std::vector<RunFrame>& frames) {
  json runs = json::array();
  for (const RunFrame& frame : frames) {
    // Only neighbours are merged, which keeps the order: lengths 16, 16, 16, 20 become
    // [[16,3],[20,1]], while 16, 20, 16 stay three pairs. The empty test must come first, as there
    // is no back() to compare with before the first frame.
    if (!runs.empty() && runs.back()[0] == frame.nanos) {
      runs.back()[1] = runs.back()[1].get<long long>() + 1;
    } else {
      runs.push_back({frame.nanos, 1});
    }
  }
  return runs;
}

// An input event as [kind, code, x, y], after what goes before it (its frame).
json EventToJson(json entry, const Event& event) {
  for (const json& part : {json(static_cast<int>(event.kind)), json(event.code),
                           json(event.position.x), json(event.position.y)})
    entry.push_back(part);
  return entry;
}

// at is where the kind stands: 1 in the input list, where the frame index comes first, and 0 in
// the held input, which has none. An entry that is too short throws from at().
Event EventFromJson(const json& entry, std::size_t at) {
  const int kind = entry.at(at).get<int>();
  const int code = entry.at(at + 1).get<int>();
  // Each touch is looked up among those down: a screen's worth of fingers, not millions.
  const bool touch = kind >= static_cast<int>(Event::Kind::TouchBegin);
  // The code is bounded for touches only: finger 19 passes, finger 20 is refused. The kind is
  // checked here as a plain int, before it is cast to the enum.
  if (kind < 0 || kind > kLastKind || (touch && (code < 0 || code >= kMostFingers)))
    throw RunFileError("an input event is out of range");
  return {static_cast<Event::Kind>(kind), code,
          {entry.at(at + 2).get<float>(), entry.at(at + 3).get<float>()}};
}

json InputToJson(const std::vector<RunFrame>& frames) {
  json input = json::array();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // A frame without input writes nothing, so the list grows with the events and not with the
    // length of the match. An event in frame 3 becomes [3, kind, code, x, y], and events of one
    // frame keep their order.
    for (const Event& event : frames[i].input) input.push_back(EventToJson({i}, event));
  }
  return input;
}

json OutsideToJson(const std::vector<RunFrame>& frames) {
  json outside = json::array();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (const OutsideEvent& event : frames[i].outside)
      outside.push_back({i, event.kind, event.what, event.value});
  }
  return outside;
}

void OutsideFromJson(const json& outside, std::vector<RunFrame>& frames) {
  for (const json& event : outside) {
    const auto frame = event.at(0).get<std::size_t>();
    // An index equal to the frame count is already past the end. The kind is not checked here;
    // Replay ignores the ones it does not know.
    if (frame >= frames.size()) throw RunFileError("an outside event is out of range");
    frames[frame].outside.push_back(
        {event.at(1).get<std::string>(), event.at(2).get<std::string>(), event.at(3).get<int>()});
  }
}

std::vector<RunFrame> FramesFromJson(const json& lengths, const json& input) {
  std::vector<RunFrame> frames;
  for (const json& run : lengths) {
    const auto count = run.at(1).get<long long>();
    const auto nanos = run.at(0).get<long long>();
    // The frame limit applies to the total so far, not to each pair: of two pairs of 6'000'000
    // frames the second is refused. It is tested before resize asks for the memory.
    if (count < 0 || nanos < 0 || nanos > kLongestFrameNanos ||
        static_cast<long long>(frames.size()) + count > kMostFrames)
      throw RunFileError("a frame length is out of range");
    // Unpacks a pair into that many frames with empty event lists: [16,3] adds three frames of 16
    // ns. A count of 0 adds none.
    frames.resize(frames.size() + static_cast<std::size_t>(count), RunFrame{nanos, {}});
  }
  for (const json& event : input) {
    const auto frame = event.at(0).get<std::size_t>();
    // A negative index turns into a huge unsigned one and is refused here too.
    if (frame >= frames.size()) throw RunFileError("an input event is out of range");
    frames[frame].input.push_back(EventFromJson(event, 1));
  }
  return frames;
}

// Held input belongs to no frame, so each entry starts from an empty array and not from a frame
// index.
json HeldToJson(const std::vector<Event>& held) {
  json events = json::array();
  for (const Event& event : held) events.push_back(EventToJson(json::array(), event));
  return events;
}

// StartFromJson reads these same keys, so a key renamed here must be renamed there; of them all,
// only held_input may be absent on reading.
json StartToJson(const RunStart& start) {
  return {{"clock_ns", start.clockNanos},       {"time", start.time},
          {"fixed_time", start.fixedTime},      {"frame_count", start.frameCount},
          {"fixed_step_count", start.fixedStepCount}, {"time_scale", start.timeScale},
          {"fixed_delta_time", start.fixedDeltaTime}, {"maximum_delta_time", start.maximumDeltaTime},
          {"target_frame_rate", start.targetFrameRate}, {"paused", start.paused},
          {"focused", start.focused},
          {"held_input", HeldToJson(start.held)}};
}

// A number of the start state within [low, high], read before it is narrowed.
double Within(const json& value, const char* key, double low, double high) {
  const double number = value.at(key).get<double>();
  // Written as a negation so that a NaN, for which both comparisons are false, is refused as well.
  // A frame_count of 3'000'000'000 fails here as a double instead of overflowing an int later.
  if (!(number >= low && number <= high))
    throw RunFileError(fmt::format("the start's {} is out of range", key));
  return number;
}

RunStart StartFromJson(const json& value) {
  RunStart start;
  // Read as an integer and not through Within: a double is exact only up to about 9e15, and the
  // latest start, about 3.2e16 ns, lies beyond that.
  start.clockNanos = value.at("clock_ns").get<long long>();
  if (start.clockNanos < 0 || start.clockNanos > kLatestStartNanos)
    throw RunFileError("the start time is out of range");
  const double year = static_cast<double>(kLatestStartNanos) * 1e-9;
  start.time = Within(value, "time", 0, year);
  // The game clock is never far ahead of its fixed steps, which would otherwise all run at once.
  start.fixedTime = Within(value, "fixed_time", start.time - 1, start.time + 1);
  constexpr double kMostInt = std::numeric_limits<int>::max();
  start.frameCount = static_cast<int>(Within(value, "frame_count", 0, kMostInt));
  start.fixedStepCount = static_cast<int>(Within(value, "fixed_step_count", 0, kMostInt));
  // A step too small, or a frame of too many steps, would keep a frame from ever ending.
  start.timeScale = static_cast<float>(Within(value, "time_scale", 0, 100));
  start.fixedDeltaTime = static_cast<float>(Within(value, "fixed_delta_time", 0.001, 1));
  start.maximumDeltaTime = static_cast<float>(Within(value, "maximum_delta_time", 0.001, 1));
  // The longest frame in game time against a thousand fixed steps. With a step of 0.02 s the limit
  // is 20 s: a maximum of 0.5 s at scale 1 passes, 1 s at scale 100 does not.
  if (start.maximumDeltaTime * start.timeScale > kMostStepsAFrame * start.fixedDeltaTime)
    throw RunFileError("the start's steps a frame are out of range");
  start.targetFrameRate = value.at("target_frame_rate").get<int>();
  start.paused = value.at("paused").get<bool>();
  start.focused = value.at("focused").get<bool>();
  // A file without held_input counts as one with nothing held.
  for (const json& event : value.value("held_input", json::array()))
    start.held.push_back(EventFromJson(event, 0));
  return start;
}

}  // namespace

std::string RunFile::ToJson() const {
  // Made an object explicitly, so that a run without stored values writes {} and not null.
  json prefValues = json::object();
  for (const auto& [key, value] : prefs) prefValues[key] = PrefToJson(value);
  const json file = {{"version", version},
                     {"game", game},
                     {"match_id", matchId},
                     {"tour_id", tourId},
                     {"score", score},
                     {"seeds", seeds},
                     {"start", StartToJson(start)},
                     {"prefs", prefValues},
                     {"frame_lengths_ns", LengthsToJson(frames)},
                     {"input", InputToJson(frames)},
                     {"outside", OutsideToJson(frames)}};
  // The strings must be valid UTF-8; otherwise dump throws the JSON library's own exception, not a
  // RunFileError.
  return file.dump();
}

RunFile RunFile::FromJson(const std::string& text) {
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception, so damaged text gets its own message below.
  const json file = json::parse(text, nullptr, false);
  if (file.is_discarded()) throw RunFileError("not JSON (truncated or damaged)");
  if (!file.is_object()) throw RunFileError("not a run file: not a JSON object");
  // Turns the library's exceptions for missing keys and wrong types into RunFileError; the range
  // errors thrown by the helpers pass through with their own text.
  try {
    RunFile run;
    run.version = file.at("version").get<std::string>();
    run.game = file.at("game").get<std::string>();
    run.matchId = file.at("match_id").get<std::string>();
    run.tourId = file.at("tour_id").get<std::string>();
    run.score = file.at("score").get<int>();
    run.seeds = file.at("seeds").get<std::map<std::string, std::uint32_t>>();
    run.start = StartFromJson(file.at("start"));
    for (const auto& [key, value] : file.at("prefs").items()) run.prefs[key] = PrefFromJson(value);
    run.frames = FramesFromJson(file.at("frame_lengths_ns"), file.at("input"));
    // Needs the frames of the line before: against an empty list every index would be out of
    // range.
    OutsideFromJson(file.at("outside"), run.frames);
    return run;
  } catch (const json::exception& error) {
    throw RunFileError(fmt::format("not a run file: {}", error.what()));
  }
}

RunFile RunFile::Read(const std::filesystem::path& path) {
  // Binary, so the bytes reach the parser without newline translation. An empty file opens well
  // and then fails in FromJson as not JSON.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunFileError("cannot be read (missing?)");
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str());
}

}  // namespace Launch
