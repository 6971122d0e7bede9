/*
 * Opens the one database and hands it to the four parts that keep their data in it.
 */
#pragma once

#include <filesystem>

#include "server/Database.h"
#include "server/GameCatalogue.h"
#include "server/PlayerRegistry.h"
#include "server/RequestJournal.h"
#include "server/ScoreBook.h"

namespace server {

// Everything the stand-in platform keeps, in one SQLite database.
struct PlatformStore {
  explicit PlatformStore(const std::filesystem::path& file)
      : database(file),
        players(database),
        catalogue(database),
        journal(database),
        scores(database) {}

  // Has to stay first: members are built in declaration order, and the others take a reference to
  // it.
  Database database;
  PlayerRegistry players;
  GameCatalogue catalogue;
  RequestJournal journal;
  ScoreBook scores;
};

}  // namespace server
