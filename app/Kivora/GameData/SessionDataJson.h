#pragma once

#include <string>

#include "app/Support/GameSession/FruitSliceSessionData.h"

namespace Kivora::GameData {

// The session data as indented JSON, fields in declaration order; a null set stays null.
std::string SessionDataJson(const FruitSliceSessionData& data);

}  // namespace Kivora::GameData
