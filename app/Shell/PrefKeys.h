#pragma once

#include <string_view>

// Every preference key the app shares between its parts. A key has one type, noted here;
// "(saved)" writers save the store right after writing.
namespace Shell::Keys {

// Sign-in (strings). The player is signed in when kUid and kCtVersion are both non-empty.
inline constexpr std::string_view kUid = "uid";
inline constexpr std::string_view kToken = "token";  // a secret: encrypted at rest
inline constexpr std::string_view kCtVersion = "CTVersion3";
inline constexpr std::string_view kPhoneNumber = "phoneNumber";
inline constexpr std::string_view kLoginWith = "LoginWith";
inline constexpr std::string_view kCountCode = "countCode";
inline constexpr std::string_view kCountryName = "countryName";
inline constexpr std::string_view kFcmToken = "FcmToken";

// Match and hand-back.
inline constexpr std::string_view kMatchId = "match_id";                     // string
inline constexpr std::string_view kTourId = "tour_id";                       // string
inline constexpr std::string_view kScean = "Scean";                          // string
inline constexpr std::string_view kPreviousGameScore = "previousGameScore";  // int
inline constexpr std::string_view kUpdatedScore = "updatedScore";            // int

// Portal scratch (strings).
inline constexpr std::string_view kFacebookText = "facebookText";
inline constexpr std::string_view kWaShare = "WaShare";
inline constexpr std::string_view kTextShare = "textshare";
inline constexpr std::string_view kShareString = "shareString";
inline constexpr std::string_view kAnalyticsTemp1 = "analyticsTemp1";
inline constexpr std::string_view kDeepUrl = "deep_url";
inline constexpr std::string_view kWebLoadUrl = "webloadUrl";

// Sound flag (int): 1 is sound OFF, 0 (the default) sound on.
inline constexpr std::string_view kSoundEnabled = "SoundEnabled";

// Game-private keys, listed so that no two writers collide.
namespace Helix {
inline constexpr std::string_view kBestScore = "bestScore";  // also read by the high-score share
inline constexpr std::string_view kCurrentLevel = "currentLevel";
inline constexpr std::string_view kCurrentObjectLevel = "currentObjectLevel";
inline constexpr std::string_view kCurrentScore = "currentScore";
inline constexpr std::string_view kSessionsCount = "sessionsCount";
inline constexpr std::string_view kCurrency = "currency";
inline constexpr std::string_view kSoundsOn = "soundsOn";
inline constexpr std::string_view kCohort = "Plumbrek_Cohort";
}  // namespace Helix

namespace Wave {
inline constexpr std::string_view kBestScore = "BestScore";
}  // namespace Wave

namespace Jelly {
inline constexpr std::string_view kHighScore = "HighScore";
inline constexpr std::string_view kToken = "Token";
inline constexpr std::string_view kSkin = "Skin";
inline constexpr std::string_view kSkin1Unlocked = "Skin1Unlocked";
inline constexpr std::string_view kSkin2Unlocked = "Skin2Unlocked";
inline constexpr std::string_view kSkin3Unlocked = "Skin3Unlocked";
inline constexpr std::string_view kAudio = "Audio";
inline constexpr std::string_view kCamera = "Camera";
}  // namespace Jelly

namespace BlockPuzzle {
inline constexpr std::string_view kHighScore = "HIGHSCORE";
inline constexpr std::string_view kCoins = "TAVRIK_COINS";
inline constexpr std::string_view kMutePreference = "MutePreference";
inline constexpr std::string_view kMusicPreference = "MusicPreference";
inline constexpr std::string_view kIsBasicHelpShown = "isBasicHelpShown";
inline constexpr std::string_view kIsSoundEnabled = "isSoundEnabled";
inline constexpr std::string_view kIsMusicEnabled = "isMusicEnabled";
inline constexpr std::string_view kIsDarkThemeEnabled = "isDarkThemeEnabled";
inline constexpr std::string_view kCurrentLangCode = "currentLangCode";
inline constexpr std::string_view kCoinBalance = "coinBalance";
}  // namespace BlockPuzzle

// Save files keep their checksum under their own key followed by this suffix.
inline constexpr std::string_view kChecksumSuffix = "MD5";

}  // namespace Shell::Keys
