#include <fstream>

#include "app/SignIn/LoginResponce.h"
#include "engine/app/Application.h"
#include "engine/net/WebRequest.h"
#include "fuzz/FuzzInput.h"

namespace {

// The reply body arrives through a real finished request: a file:// read of the input.
std::shared_ptr<engine::WebRequest> Answer(std::string_view body) {
  static const std::filesystem::path file =
      std::filesystem::path(engine::Application::PersistentDataPath()) / "login-reply";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(body.data(), std::ssize(body));
  auto request = engine::WebRequest::Get("file://" + file.string())->Send();
  fuzz::SharedEngine().RunUntil([&] { return request->IsDone(); }, 10);
  fuzz::Require(request->Result() == engine::WebRequestResult::Success, "the body was read");
  return request;
}

}  // namespace

// A login reply signs the player in only with a uid and a token; anything else is refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SharedEngine();
  const std::string_view text = fuzz::Text(data, size);
  const auto request = Answer(text);
  fuzz::Require(request->Text() == text, "the body arrived whole");
  const auto reply = SignIn::LoginResponce::Read(*request);
  if (!reply) return 0;
  fuzz::Require(!reply->uid.empty() && !reply->token.empty(), "a reply names uid and token");
  fuzz::Require(text != "incorrect", "\"incorrect\" is a refusal");
  return 0;
}
