/*
 * Runs a platform server inside the test process and talks to it over real HTTP. ServerPeer starts
 * the server and points a client at it, and its helpers send ordered form fields and read the
 * replies as JSON. Recorded asks the server what it received, so a test can check both the answer
 * and the record of the request. ServerTest adds the gtest fixture, while ServerPeer can be
 * created by itself when a test needs several servers.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "server/PlatformServer.h"

using Form = std::vector<std::pair<std::string, std::string>>;

// A url-encoded form body with the fields in the given order.
inline std::string EncodeForm(const Form& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // The separator goes between pairs only: two fields a=1 and b=2 give a=1&b=2.
    if (!body.empty()) body += '&';
    body += httplib::detail::encode_query_param(name) + '=' +
            httplib::detail::encode_query_param(value);
  }
  return body;
}

// Tests change fields by position, with picture at index 5 and plat last, so a reordering here
// must be carried into them.
inline Form GoogleProfile(const std::string& email, const std::string& name = "Ann Lee") {
  return {{"country", "IN"},   {"device_name", "android"},
          {"deviceId", "2.5"}, {"email", email},
          {"name", name},      {"picture", "https://photos.example/ann.jpg"},
          {"plat", "Gmail"}};
}

// A running server and a client for it.
class ServerPeer {
 public:
  explicit ServerPeer(server::ServerOptions options = {}) : server_(std::move(options)) {
    // Start must come first, because BaseUrl throws while the server is not running.
    server_.Start();
    client_ = std::make_unique<httplib::Client>(server_.BaseUrl());
  }

  httplib::Result Post(const std::string& path, const Form& fields) {
    return client_->Post(path.c_str(), EncodeForm(fields), "application/x-www-form-urlencoded");
  }

  nlohmann::json PostJson(const std::string& path, const Form& fields) {
    auto result = Post(path, fields);
    // A failed request marks the test as failed but does not stop it, and the caller then gets a
    // null JSON value.
    EXPECT_TRUE(result) << path;
    return result ? nlohmann::json::parse(result->body) : nlohmann::json();
  }

  nlohmann::json GetJson(const std::string& target) {
    auto result = client_->Get(target.c_str());
    EXPECT_TRUE(result) << target;
    return result ? nlohmann::json::parse(result->body) : nlohmann::json();
  }

  std::string GetText(const std::string& target) {
    auto result = client_->Get(target.c_str());
    EXPECT_TRUE(result && result->status == 200) << target;
    return result ? result->body : "";
  }

  // Signs a Google player in; the login reply.
  nlohmann::json Login(const std::string& email, const std::string& name = "Ann Lee") {
    return PostJson("/authAPI/v1/login", GoogleProfile(email, name));
  }

  // The requests recorded at one path, oldest first.
  nlohmann::json Recorded(const std::string& path) {
    return GetJson("/dev/requests?path=" + httplib::detail::encode_query_param(path))["requests"];
  }

  static Form FieldsOf(const nlohmann::json& record) {
    Form fields;
    for (const auto& field : record["fields"]) fields.emplace_back(field["name"], field["value"]);
    return fields;
  }

 protected:
  server::PlatformServer server_;
  std::unique_ptr<httplib::Client> client_;
};

// A fresh in-memory server per test.
class ServerTest : public ::testing::Test, public ServerPeer {};
