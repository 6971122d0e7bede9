// `tolvane --headless --matches 3` against a tolvane-server process: the scores the app reports
// are the scores the platform recorded.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/app/Engine.h"
#include "engine/net/WebRequest.h"

namespace {

const std::filesystem::path kBinaries = TOLVANE_BINARY_DIR;

// A child process whose standard output we read.
struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;

  explicit Child(std::vector<std::string> args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(pipeFds[1], STDOUT_FILENO);
      close(pipeFds[0]);
      std::vector<char*> argv;
      for (auto& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipeFds[1]);
    out = fdopen(pipeFds[0], "r");
  }
  ~Child() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (out) fclose(out);
  }
  std::string ReadLine() {
    char line[4096];
    return out && fgets(line, sizeof line, out) ? std::string(line) : std::string();
  }
  std::string ReadAll() {
    std::string all, line;
    while (!(line = ReadLine()).empty()) all += line;
    return all;
  }
  int Wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

std::string Fetch(const std::string& url) {
  engine::Engine engine;
  auto request = engine::WebRequest::Get(url);
  request->Send();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) engine.Step();
  return request->Text();
}

}  // namespace

TEST(TolvaneProcessTest, ThreeMatchesReportTheScoresThePlatformRecorded) {
  Child server({(kBinaries / "tolvane-server").string(), "--port", "0"});
  const std::string listening = server.ReadLine();
  std::smatch address;
  ASSERT_TRUE(std::regex_search(listening, address, std::regex("http://127\\.0\\.0\\.1:[0-9]+")))
      << listening;
  const auto data =
      std::filesystem::temp_directory_path() / ("tolvane-process-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);

  Child app({(kBinaries / "tolvane").string(), "--headless", "--matches", "3", "--seed", "5",
             "--play-seconds", "10", "--api-host", address.str(), "--data-dir", data.string()});
  const std::string report = app.ReadAll();
  ASSERT_EQ(app.Wait(), 0) << report;

  std::vector<std::pair<std::string, std::string>> reported;  // match id, score
  const std::regex summary("match [0-9]+: game wave, match id ([0-9]+), score ([0-9]+)");
  for (auto it = std::sregex_iterator(report.begin(), report.end(), summary);
       it != std::sregex_iterator(); ++it) {
    reported.emplace_back((*it)[1], (*it)[2]);
  }
  ASSERT_EQ(reported.size(), 3u) << report;

  const auto scores = nlohmann::json::parse(Fetch(address.str() + "/dev/scores"))["scores"];
  std::vector<std::pair<std::string, std::string>> recorded;
  for (const auto& score : scores) {
    if (score["accepted"]) recorded.emplace_back(score["match_id"], score["score"]);
  }
  EXPECT_EQ(recorded, reported);
  std::filesystem::remove_all(data);
  std::filesystem::remove_all(data.string() + "-keys");
}
