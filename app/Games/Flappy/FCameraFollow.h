#pragma once

#include "app/Games/Flappy/CameraFollow.h"

namespace Games::Flappy {

// The same camera follower under a name of its own.
class FCameraFollow final : public CameraFollow {};

}  // namespace Games::Flappy
