/*
 * Starts the server binary as a child process and checks it from outside: it prints its address,
 * answers HTTP and exits with code 0 on SIGTERM. The helper class owns the child and the read end
 * of its stdout pipe. The first line has to be read before connecting, since it alone tells the
 * port.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>

extern char** environ;

namespace {

// tolvane-server run as a child process, its stdout read through a pipe.
class ServerProcess {
 public:
  ServerProcess() {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string path = TOLVANE_SERVER_PATH;
    std::string portFlag = "--port";
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    std::string port = "0";
    char* argv[] = {path.data(), portFlag.data(), port.data(), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or a read would block forever instead of
    // reaching end of file when the child dies early.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
  }

  ~ServerProcess() {
    if (pid_ > 0) Terminate();
    close(output_);
  }

  std::string FirstLine() {
    std::string line;
    // Reading single bytes takes nothing beyond the newline out of the pipe. End of file or an
    // error ends the line with what has arrived.
    char c = 0;
    while (read(output_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  int Terminate() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as reaped, so the destructor does not signal or wait for a process id that
    // may already belong to another process.
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

TEST(ServerProcess, PrintsItsPortServesAndStopsCleanlyOnSigterm) {
  ServerProcess process;
  const std::string line = process.FirstLine();
  std::smatch match;
  ASSERT_TRUE(
      std::regex_match(line, match, std::regex(R"(listening on (http://127\.0\.0\.1:(\d+)))")))
      << line;

  httplib::Client client(match[1].str());
  const auto home = client.Get("/");
  ASSERT_TRUE(home);
  EXPECT_EQ(home->status, 200);
  // The body is a form with one field whose name and value are both a space.
  const auto countries =
      client.Post("/config/v1/getCountries", "+=+", "application/x-www-form-urlencoded");
  ASSERT_TRUE(countries);
  EXPECT_NE(countries->body.find("\"playerdata\""), std::string::npos);

  const int status = process.Terminate();
  // Fails if the signal itself killed the process, so the server has to handle SIGTERM and return
  // normally.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
