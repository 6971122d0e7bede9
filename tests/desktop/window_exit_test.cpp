// The tolvane executable's window and its exit status: 0 when the window closes as asked, not 0
// with the reason on stderr when the app gives up because the platform failed it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "server/PlatformServer.h"

namespace {

namespace fs = std::filesystem;

// Runs the real executable as a child process against a server inside the test and judges it by
// its exit status, its stderr and the files it leaves. For each case a new server starts, a delay
// may be put on the country list, and only then is the program launched, so the fault is in place
// before its first request. The log is collected while the child runs, and a child that outstays
// its limit is killed and keeps the status -1.
struct Exit {
  int status = -1;  // -1: killed or still running after the limit
  std::string errors;
};

// Runs the executable with these arguments, its stderr read into the result.
Exit RunTolvane(std::vector<std::string> args, double limitSeconds) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    // The array points into the strings of args, which stay in place until execv replaces the
    // process. It has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit leaves without running the exit handlers or flushing
    // the buffers copied from the test process.
    _exit(127);
  }
  close(pipeFds[1]);
  // With a blocking pipe, drain would stall whenever the child is silent, and the time limit would
  // never be checked.
  fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  Exit exit;
  // Read while it runs: the window echoes its log to stderr, more than a pipe holds.
  const auto drain = [&] {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) exit.errors.append(buffer, got);
  };
  const auto giveUp =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  int status = 0;
  // With WNOHANG the call returns 0 while the child is still running, so each turn empties the
  // pipe, checks the clock and sleeps briefly.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    drain();
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(pid, SIGKILL);
      // Collects the killed child so that no zombie is left. The status stays -1, and the errors
      // read so far go back to the caller.
      waitpid(pid, &status, 0);
      close(pipeFds[0]);
      return exit;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // What the child wrote between the last read and its end is still in the pipe, and that is where
  // the reason for quitting would be.
  drain();
  close(pipeFds[0]);
  if (WIFEXITED(status)) exit.status = WEXITSTATUS(status);
  return exit;
}

void SetFault(const server::PlatformServer& platform, const std::string& path, int delayMs) {
  // The request only advances while an engine steps, so this function brings its own, gone again
  // before the child is started.
  engine::Engine engine;
  engine::WebForm form;
  form.AddField("path", path);
  form.AddField("mode", "delay");
  form.AddField("ms", std::to_string(delayMs));
  auto request = engine::WebRequest::Post(platform.BaseUrl() + "/dev/faults", form);
  request->Send();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) engine.Step();
  ASSERT_EQ(request->Result(), engine::WebRequestResult::Success) << request->Text();
}

TEST(WindowExitTest, TheWindowExitsZeroWhenClosedAndNotZeroSayingWhyWhenTheCountryListTimesOut) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path scratch =
      fs::temp_directory_path() / ("tolvane-window-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  // Half a second, so the 3000 ms delay of the second case is certain to exceed it.
  std::ofstream(scratch / "settings.json") << R"({"requestTimeoutSeconds": "0.5"})";
  struct Case {
    int countryDelayMs;  // 0: none
    const char* dataFolder;
    std::vector<std::string> extra;
    int status;
    const char* says;
  } cases[] = {
      {0, "data/", {"--frames", "30"}, 0, ""},  // a trailing slash is the same folder
      {3000, "data", {}, 1, "Timeout was reached"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countryDelayMs);
    server::PlatformServer platform({});
    platform.Start();
    if (c.countryDelayMs > 0) SetFault(platform, "/config/v1/getCountries", c.countryDelayMs);
    std::vector<std::string> args = {TOLVANE_EXECUTABLE,
                                     "--api-host",
                                     platform.BaseUrl(),
                                     "--settings",
                                     (scratch / "settings.json").string(),
                                     "--data-dir",
                                     (scratch / c.dataFolder).string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Exit exit = RunTolvane(args, 60);
    EXPECT_EQ(exit.status, c.status) << exit.errors;
    // Checked for both spellings of the folder: with "data/" the files must still land directly in
    // "data", not in a folder beneath it.
    EXPECT_TRUE(fs::exists(scratch / "data" / "prefs.sqlite"));
    EXPECT_FALSE(fs::exists(scratch / "data" / "app"));
    if (c.status != 0) {
      EXPECT_THAT(exit.errors,
                  testing::HasSubstr("tolvane: the app quit: Login: the country list"));
      EXPECT_THAT(exit.errors, testing::HasSubstr(c.says));
    }
  }
  fs::remove_all(scratch);
}

}  // namespace
