/*
 * Hands out session data parsed afresh on each request from a configuration text loaded once, and
 * counts down a pause quota. Pausing starts the one-second timer; each tick goes through
 * HandlePauseTimer to CheckRemainingPauseTime, which stops the timer and raises OnPauseTimerEnd
 * once nothing is left. Resuming stops the count without refilling it: four ticks of pause leave 6
 * of the 10 seconds for later pauses.
 */
#include "app/Support/GameSession/Vantor_GameSession.h"

#include <fmt/chrono.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "app/Support/Extensions/Vantor_DateTimeExtensions.h"
#include "app/Support/Extensions/Vantor_DelegatesExtensions.h"
#include "app/Support/Utils/JsonFields.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace Support::GameSession {
namespace {

std::string LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", local);
}

std::string HexWithoutHyphens(const engine::Guid& guid) {
  std::string hex = guid.ToString();
  std::erase(hex, '-');
  return hex;
}

}  // namespace

Vantor_GameSession& Vantor_GameSession::Instance() {
  return engine::Engine::Current().Subsystem<Vantor_GameSession>();
}

Vantor_GameSession::Vantor_GameSession()
    : _pauseTimer("pause-timer", engine::Engine::Current(), 1.0, [this] { HandlePauseTimer(); }) {
  // A missing asset is only logged here; the error surfaces in Fill, when the empty text fails to
  // parse.
  if (const engine::TextAsset* asset = engine::Resources::LoadText(InputFilePath))
    _rawConfigInput = std::string(asset->text);
  else
    engine::Log::Info("Incorrect path");
  engine::Log::Info("Session Response: Initialized. RawConfig: " + _rawConfigInput.value_or(""));
}

void Vantor_GameSession::Fill(Vantor_SessionData& data) const {
  // Parsing nothing fails as the reader does for an empty text.
  const auto json = nlohmann::json::parse(_rawConfigInput.value_or(""));
  // Read before stamping: the configured StartTime is overwritten, while the configured SessionId
  // stays as a prefix, so "abc" becomes "abc" followed by the new guid without hyphens.
  data.ReadFields(Extensions::JsonFields(json));
  data.StartTime = Extensions::Vantor_DateTimeExtensions::GetCurrentUnixTime();
  data.SessionId += HexWithoutHyphens(engine::Guid::NewGuid());
  engine::Log::Info("Session Response: Returning Session Info: " + data.ToString());
}

void Vantor_GameSession::PauseGameSession() {
  engine::Log::Info("Session Response: Session paused at: " + LocalNow());
  _pauseTimer.Start();
}

void Vantor_GameSession::ResumeGameSession() {
  engine::Log::Info(
      fmt::format("Session Response: Session resumed at: {}\nRemaining pause time: {}", LocalNow(),
                  remainingPauseTime()));
  _pauseTimer.Stop();
  // With the quota already used up, this raises OnPauseTimerEnd on the resume as well.
  CheckRemainingPauseTime();
}

void Vantor_GameSession::CheckRemainingPauseTime() {
  if (remainingPauseTime() > 0) return;
  engine::Log::Info("Session Response: Session max pause time exceeded.");
  _pauseTimer.Stop();
  Extensions::Vantor_DelegatesExtensions::SafeInvoke(OnPauseTimerEnd);
}

void Vantor_GameSession::HandlePauseTimer() {
  remainingPauseTime_.fetch_sub(1);
  CheckRemainingPauseTime();
}

}  // namespace Support::GameSession
