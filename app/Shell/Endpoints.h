#pragma once

#include <string>
#include <string_view>

// Paths on the platform's API host; every request is a url-encoded form POST.
namespace Shell::Endpoints {

inline constexpr std::string_view kPortalPage = "/v2/index.php";  // loaded in the web view
inline constexpr std::string_view kLogin = "/authAPI/v1/login";
inline constexpr std::string_view kGetCountries = "/config/v1/getCountries";
inline constexpr std::string_view kUpdateFcm = "/authAPI/v1/updateFCM";
inline constexpr std::string_view kRefer = "/authAPI/v1/refer";
inline constexpr std::string_view kUpdateFriends = "/authAPI/v1/updateFriends";
inline constexpr std::string_view kUpdateScore = "/playAPI/v1/updateScore";
inline constexpr std::string_view kSendOtp = "/authAPI/v1/sendOTP";      // configured, never sent
inline constexpr std::string_view kVerifyOtp = "/authAPI/v1/verifyOTP";  // configured, never sent

// Pages of the public web site.
inline constexpr std::string_view kPrivacyPolicy = "/privacy-policy.html";
inline constexpr std::string_view kTermsOfUse = "/terms-of-use.html";

// host + path, with exactly one "/" between them whatever the host's spelling.
std::string On(std::string_view host, std::string_view path);

}  // namespace Shell::Endpoints
