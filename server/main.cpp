// tolvane-server: the stand-in platform as a process. Serves until SIGINT or SIGTERM.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/PlatformServer.h"

int main(int argc, char** argv) {
  CLI::App cli{"tolvane-server: the stand-in Tolvane platform"};
  server::ServerOptions options;
  std::string database;
  cli.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535));
  cli.add_option("--db", database, "SQLite database file (default: in memory)");
  cli.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  options.database = database;

  // Blocked before the request threads start, so only sigwait below sees these signals.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::PlatformServer platform(options);
  try {
    platform.Start();
  } catch (const std::exception& error) {
    std::cerr << "tolvane-server: " << error.what() << '\n';
    return 1;
  }
  std::cout << "listening on " << platform.BaseUrl() << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
  platform.Stop();
  return 0;
}
