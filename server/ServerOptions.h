#pragma once

#include <filesystem>
#include <string>

namespace server {

struct ServerOptions {
  std::filesystem::path database;  // SQLite file; empty keeps everything in memory
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
};

}  // namespace server
