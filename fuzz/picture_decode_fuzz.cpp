/*
 * Hands the raw input to the texture decoder and checks both outcomes: a null texture must come
 * with a reason in printable ASCII, and a texture must have positive sides and a buffer of
 * matching length.
 */
#include <algorithm>

#include "engine/render/Texture2D.h"
#include "fuzz/FuzzInput.h"

// Any bytes decode into a whole picture or are refused with a printable reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string whyNot;
  const auto texture = engine::Texture2D::Decode({data, size}, "fuzz", &whyNot);
  if (!texture) {
    fuzz::Require(!whyNot.empty(), "a refusal says why");
    fuzz::Require(std::all_of(whyNot.begin(), whyNot.end(),
                              [](unsigned char c) { return c >= 0x20 && c < 0x7f; }),
                  "the reason is printable text");
    return 0;
  }
  fuzz::Require(texture->Width() > 0 && texture->Height() > 0, "a picture has pixels");
  // The product is taken in size_t, since 40000 by 20000 pixels need 3200000000 bytes, more than a
  // 32-bit int holds.
  fuzz::Require(texture->Pixels().size() == std::size_t{4} *
                                                static_cast<std::size_t>(texture->Width()) *
                                                static_cast<std::size_t>(texture->Height()),
                "four bytes a pixel");
  return 0;
}
