/*
 * Forks and executes a program with its standard output on a pipe, which the read methods drain
 * until it ends. Wait reaps the child and clears the process id, so the destructor signals and
 * reaps only a child that was not waited for.
 */
#include "tests/integration/ChildProcess.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(std::vector<std::string> args, const std::vector<std::string>& unset) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    for (const auto& variable : unset) unsetenv(variable.c_str());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  // While the parent held this end open, reading would never come to an end of file.
  close(pipeFds[1]);
  out_ = fdopen(pipeFds[0], "r");
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (out_) fclose(out_);
}

std::string ChildProcess::ReadLine() {
  char line[4096];
  return out_ && fgets(line, sizeof line, out_) ? std::string(line) : std::string();
}

std::string ChildProcess::ReadAll() {
  // A blank line still carries its newline, so an empty string means the end of the output.
  std::string all, line;
  while (!(line = ReadLine()).empty()) all += line;
  return all;
}

int ChildProcess::Wait() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
