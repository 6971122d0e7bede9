/*
 * Copies the Google address set in the scene into the static ReviewURL, which starts out empty.
 */
#include "app/Games/BlockPuzzle/GameInfo.h"

namespace Games::BlockPuzzle {

void GameInfo::Start() {
  ReviewURL = ReviewURL_Google;
}

}  // namespace Games::BlockPuzzle
