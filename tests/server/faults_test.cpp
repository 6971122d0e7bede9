/*
 * Sets faults on chosen paths through the server's /dev/faults endpoint and checks what a client
 * then sees. A test first posts a path and a mode, then makes an ordinary request to that path,
 * and often reads the request record or the fault list afterwards. Faults live in the server, so
 * they stay in force until cleared or until the test's server goes away. The timing tests depend
 * on the margins between the delay, the client's timeout and the limit they check.
 */
#include <chrono>
#include <functional>
#include <thread>

#include "ServerFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

class FaultsTest : public ServerTest {
 protected:
  // An empty ms leaves the field out of the form altogether, as the modes without a delay need.
  // The assertions here return from this helper only, so a test whose setup failed is marked as
  // failed but runs on.
  void SetFault(const std::string& path, const std::string& mode, const std::string& ms = "") {
    Form form{{"path", path}, {"mode", mode}};
    if (!ms.empty()) form.emplace_back("ms", ms);
    const auto reply = Post("/dev/faults", form);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200) << reply->body;
  }

  httplib::Result TryLogin() { return Post("/authAPI/v1/login", GoogleProfile("ann@example.com")); }
};

struct FaultCase {
  const char* mode;
  std::function<void(const httplib::Result&)> seenByClient;
};

class FaultModeTest : public FaultsTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultModeTest, IsWhatTheClientGetsAndHasNoEffect) {
  SetFault("/authAPI/v1/login", GetParam().mode);
  GetParam().seenByClient(TryLogin());

  // A faulted request is recorded too, with its mode in the outcome, for example "fault: 500".
  EXPECT_EQ(Recorded("/authAPI/v1/login")[0]["outcome"], std::string("fault: ") + GetParam().mode);
  // An empty form names no path and clears the fault on the login path, so the next login is
  // answered normally.
  Post("/dev/faults/clear", {});
  // Status 1 means the player was created just now. Had the faulted login reached the database,
  // this one would find the player and answer 0.
  EXPECT_EQ(Login("ann@example.com")["status"], 1) << "the faulted login created the player";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FaultModeTest,
    ::testing::Values(FaultCase{"500",
                                [](const httplib::Result& reply) {
                                  ASSERT_TRUE(reply);
                                  EXPECT_EQ(reply->status, 500);
                                }},
                      FaultCase{"malformed",
                                [](const httplib::Result& reply) {
                                  ASSERT_TRUE(reply);
                                  EXPECT_EQ(reply->status, 200);
                                  EXPECT_EQ(reply->get_header_value("Content-Type"),
                                            "application/json");
                                  EXPECT_FALSE(nlohmann::json::accept(reply->body)) << reply->body;
                                }},
                      FaultCase{"incorrect",
                                [](const httplib::Result& reply) {
                                  ASSERT_TRUE(reply);
                                  EXPECT_EQ(reply->status, 200);
                                  EXPECT_EQ(reply->body, "incorrect");
                                }},
                      FaultCase{"drop",
                                [](const httplib::Result& reply) {
                                  EXPECT_FALSE(reply);
                                  EXPECT_EQ(reply.error(), httplib::Error::Read);
                                }}),
    [](const auto& test) {
      return std::string(test.param.mode) == "500" ? std::string("ServerError")
                                                   : std::string(test.param.mode);
    });

TEST_F(FaultsTest, ADelayAnswersNormallyButLate) {
  SetFault("/authAPI/v1/login", "delay", "300");
  const auto started = Clock::now();
  const auto reply = TryLogin();
  // The wait is taken before any checks, so it covers the request alone.
  const auto waited = Clock::now() - started;

  ASSERT_TRUE(reply);
  EXPECT_TRUE(nlohmann::json::parse(reply->body).contains("token"));
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  EXPECT_EQ(Recorded("/authAPI/v1/login")[0]["outcome"], "accepted");
}

TEST_F(FaultsTest, ADelayLongerThanTheClientWaitsIsATimeout) {
  SetFault("/config/v1/getCountries", "delay", "2000");
  // The client gives up after 200 ms while the answer is held for 2000 ms, which shows as a read
  // error, the same as a dropped connection.
  client_->set_read_timeout(std::chrono::milliseconds(200));
  const auto reply = Post("/config/v1/getCountries", {{" ", " "}});
  EXPECT_FALSE(reply);
  EXPECT_EQ(reply.error(), httplib::Error::Read);
}

TEST_F(FaultsTest, AppliesToItsPathOnly) {
  SetFault("/authAPI/v1/login", "500");
  SetFault("/flags/in.png", "drop");
  EXPECT_TRUE(PostJson("/config/v1/getCountries", {{" ", " "}}).contains("playerdata"));
  // The dropped flag gives no reply at all, while its neighbour de.png is served as usual.
  EXPECT_FALSE(client_->Get("/flags/in.png"));
  EXPECT_EQ(client_->Get("/flags/de.png")->status, 200);

  const auto faults = GetJson("/dev/faults")["faults"];
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0]["path"], "/authAPI/v1/login");
  EXPECT_EQ(faults[0]["mode"], "500");
}

TEST_F(FaultsTest, ClearingOnePathLeavesTheOthers) {
  SetFault("/authAPI/v1/login", "incorrect");
  SetFault("/playAPI/v1/updateScore", "500");
  // Naming a path limits the clearing to that path, so the score path must still answer 500.
  Post("/dev/faults/clear", {{"path", "/authAPI/v1/login"}});

  EXPECT_TRUE(nlohmann::json::parse(TryLogin()->body).contains("token"));
  EXPECT_EQ(Post("/playAPI/v1/updateScore", {})->status, 500);
}

// The refused forms have, in order, an unknown mode, the fault endpoint itself as target, a path
// without its leading slash, a delay without ms, a negative delay and a delay of 61000 ms. A delay
// of 60000 ms is accepted elsewhere in these tests. None of the refused forms may leave a fault
// behind.
TEST_F(FaultsTest, RefusesSettingsItCannotPlay) {
  for (const Form& form :
       {Form{{"path", "/authAPI/v1/login"}, {"mode", "explode"}},
        Form{{"path", "/dev/faults"}, {"mode", "500"}},
        Form{{"path", "authAPI/v1/login"}, {"mode", "500"}},
        Form{{"path", "/authAPI/v1/login"}, {"mode", "delay"}},
        Form{{"path", "/authAPI/v1/login"}, {"mode", "delay"}, {"ms", "-5"}},
        Form{{"path", "/authAPI/v1/login"}, {"mode", "delay"}, {"ms", "61000"}}}) {
    const auto reply = Post("/dev/faults", form);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400) << EncodeForm(form);
  }
  EXPECT_TRUE(GetJson("/dev/faults")["faults"].empty());
}

TEST_F(FaultsTest, StopDoesNotWaitOutADelay) {
  SetFault("/authAPI/v1/login", "delay", "60000");
  std::thread waiting([this] { TryLogin(); });
  // The pause gives the login time to reach the server and enter its delay before Stop is called.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto started = Clock::now();
  server_.Stop();
  // The thread must be joined before the test ends, since it uses the fixture's client. The limit
  // of 30 s lies well below the 60 s delay, so a Stop that waited the delay out would fail.
  waiting.join();
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(30));
}

}  // namespace
