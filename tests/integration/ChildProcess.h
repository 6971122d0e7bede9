#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

// A child process whose standard output we read; it is stopped (SIGTERM) when still running at
// the end of its scope.
class ChildProcess {
 public:
  // The program is args[0]; the variables named in unset are removed from its environment.
  explicit ChildProcess(std::vector<std::string> args, const std::vector<std::string>& unset = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  std::string ReadLine();
  std::string ReadAll();
  // The exit status, -1 when a signal ended it.
  int Wait();

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};
