/*
 * Starts, stops and restarts the server and checks what survives: recorded requests within one
 * server object, players and tokens in a database file across two. Failed starts must throw and
 * leave the server not running.
 */
#include <chrono>
#include <filesystem>
#include <fstream>

#include "ServerFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST_F(ServerTest, StartAndStopAreIdempotent) {
  const int port = server_.Port();
  EXPECT_EQ(server_.Start(), port);
  server_.Stop();
  server_.Stop();
  EXPECT_FALSE(server_.IsRunning());
  EXPECT_THROW(server_.BaseUrl(), std::logic_error);
}

TEST_F(ServerTest, ARestartedServerKeepsWhatItRecorded) {
  const auto ann = Login("ann@example.com");
  server_.Stop();
  server_.Start();
  // The old client still points at the address from before the restart, so a new one is made from
  // the current address.
  client_ = std::make_unique<httplib::Client>(server_.BaseUrl());
  EXPECT_EQ(Login("ann@example.com")["uid"], ann["uid"]);
  EXPECT_EQ(Recorded("/authAPI/v1/login").size(), 2u);
}

TEST_F(ServerTest, StopClosesKeptAliveConnections) {
  // The connection has to stay open after the first reply, or Stop would have nothing to close.
  client_->set_keep_alive(true);
  ASSERT_TRUE(client_->Get("/"));
  const auto started = Clock::now();
  server_.Stop();
  // An idle kept-alive connection would otherwise hold Stop for the 5 s keep-alive timeout.
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(4));
}

TEST_F(ServerTest, ASecondServerCannotTakeABoundPort) {
  server::PlatformServer second(server::ServerOptions{{}, "127.0.0.1", server_.Port()});
  EXPECT_THROW(second.Start(), std::runtime_error);
  EXPECT_FALSE(second.IsRunning());
}

class DatabaseFileTest : public ::testing::Test {
 protected:
  DatabaseFileTest() { std::filesystem::create_directories(folder_); }
  ~DatabaseFileTest() override { std::filesystem::remove_all(folder_); }

  // The process id keeps test processes running at the same time out of each other's folder. This
  // member must stay above options_, which is built from it.
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("tolvane-server-test-" + std::to_string(::getpid()));
  const server::ServerOptions options_{folder_ / "platform.db"};
};

TEST_F(DatabaseFileTest, KeepsPlayersAndTheirTokensForTheNextServer) {
  // The first server is a temporary that ends with this statement, so it has let go of the file
  // before the next one opens it.
  const auto first = ServerPeer(options_).Login("ann@example.com");
  ServerPeer next(options_);
  const auto again = next.Login("ann@example.com");
  EXPECT_EQ(again["uid"], first["uid"]);
  EXPECT_EQ(again["status"], 0);
  const std::string page = next.GetText("/v2/index.php?token=" + first["token"].get<std::string>());
  EXPECT_NE(page.find("Ann Lee"), std::string::npos);
}

TEST_F(DatabaseFileTest, AFileThatIsNotADatabaseIsAClearError) {
  // The stream is also a temporary, so the text is written and the file closed before the server
  // looks at it.
  std::ofstream(options_.database) << "not a database";
  server::PlatformServer server(options_);
  EXPECT_THROW(server.Start(), std::runtime_error);
  EXPECT_FALSE(server.IsRunning());
}

}  // namespace
