#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "launch/EmbeddedPlatform.h"
#include "launch/Launcher.h"
#include "server/PlatformServer.h"
#include "services/settings/Settings.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A fresh engine (the fixture Base: an EngineTest, or any with its StepUntil) and a real platform
// server on loopback: its address, its fault switch, what it recorded, and the app started on it
// the way the launcher starts it. Tests adjust `settings` (pointed at the server) or the store
// before StartApp.
template <typename Base>
class PlatformTestOn : public Base {
 protected:
  template <typename... BaseArguments>
  explicit PlatformTestOn(BaseArguments&&... arguments)
      : Base(std::forward<BaseArguments>(arguments)...) {
    server.Start();
    Launch::EmbeddedPlatform::PointAt(settings, server.BaseUrl());
  }

  std::string Url(std::string_view path) const { return server.BaseUrl() + std::string(path); }

  // The app's start on the current engine.
  void StartApp() { Launch::Launcher::StartOnCurrentEngine(settings); }

  // Sends the request and steps frames until it is done.
  std::shared_ptr<engine::WebRequest> Finish(std::shared_ptr<engine::WebRequest> request) {
    request->Send();
    EXPECT_TRUE(this->StepUntil([&] { return request->IsDone(); })) << request->Url();
    return request;
  }
  std::shared_ptr<engine::WebRequest> PostForm(std::string_view path, const Fields& fields) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    return Finish(engine::WebRequest::Post(Url(path), form));
  }
  // From now on the server answers requests to path in this fault mode ("500", "delay" by ms,
  // "malformed", "incorrect", "drop").
  void SetFault(std::string_view path, std::string_view mode, int ms = 0) {
    auto reply = PostForm(
        "/dev/faults",
        {{"path", std::string(path)}, {"mode", std::string(mode)}, {"ms", std::to_string(ms)}});
    ASSERT_TRUE(reply->IsDone() && reply->Error().empty()) << reply->Error() << reply->Text();
  }
  // What the server recorded of the requests to path, oldest first.
  nlohmann::json Requests(std::string_view path) {
    auto reply = Finish(engine::WebRequest::Get(Url("/dev/requests?path=") + std::string(path)));
    return nlohmann::json::parse(reply->Text())["requests"];
  }
  // The fields of the newest request to path, in the order sent.
  Fields LastFields(std::string_view path) {
    const auto requests = Requests(path);
    Fields fields;
    if (requests.empty()) return fields;
    for (const auto& field : requests.back()["fields"])
      fields.emplace_back(field["name"], field["value"]);
    return fields;
  }

  server::PlatformServer server{{}};
  services::Settings settings;
};

using PlatformTest = PlatformTestOn<EngineTest>;

}  // namespace testing_support
