#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Cuts everything below its object to its rectangle, in drawing and in pointer hits.
class RectMask2D final : public Behaviour {};

}  // namespace engine
