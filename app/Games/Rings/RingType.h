/*
 * Ring sizes, whose values index the sprite array in RingSprites.
 */
#pragma once

namespace Games::Rings {

enum class RingType { BIG_RING = 0, NORMAL_RING = 1, SMALL_RING = 2 };

}  // namespace Games::Rings
