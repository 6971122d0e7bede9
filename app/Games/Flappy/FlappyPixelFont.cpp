/*
 * Draws text from a small built-in table of 5 by 7 bitmaps, turning each set bit into a square
 * block on the canvas. Width and Height give the size of the box that Draw fills, so callers can
 * measure first and then make a canvas or centre the text. Draw goes over the text twice when
 * there is a border, first with enlarged blocks in the outline colour and then with plain ones in
 * the fill colour.
 */
#include "app/Games/Flappy/FlappyPixelFont.h"

#include <array>
#include <cstdint>

namespace Games::Flappy {

namespace {

// IsSet, Width and the step between letters all depend on this; a wider font would need its rows
// drawn anew.
constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr int kSpacing = 1;  // font pixels between letters

using Glyph = std::array<std::uint8_t, kRows>;  // a row a byte, the leftmost column highest

struct Letter {
  char character;
  Glyph rows;
};

// Holds just the characters listed, with no lower case and not the whole alphabet. A new word with
// another letter needs a row here, or that letter comes out as a gap.
constexpr Letter kLetters[] = {
    {'0', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
};

// Returns a pointer into the constant table, or null for a character without a glyph, which Blocks
// must check.
const Glyph* GlyphOf(char character) {
  for (const Letter& letter : kLetters) {
    if (letter.character == character) return &letter.rows;
  }
  return nullptr;
}

bool IsSet(const Glyph& glyph, int column, int row) {
  // Column 0 is read from bit 4 and column 4 from bit 0; the top three bits of the byte are not
  // used.
  return (glyph[static_cast<std::size_t>(row)] >> (kColumns - 1 - column)) & 1;
}

// Every set font pixel of the text as a block, grown by a margin on each side.
void Blocks(PixelCanvas& canvas, std::string_view text, int left, int top, int scale, int margin,
            engine::Color color) {
  int x = left;
  for (char character : text) {
    if (const Glyph* glyph = GlyphOf(character)) {
      for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
          if (!IsSet(*glyph, column, row)) continue;
          // With scale 5 and margin 2 a font pixel becomes a 9 by 9 block starting two pixels up
          // and left, so it sticks out by two on each side of the 5 by 5 fill.
          canvas.FillBox(x + column * scale - margin, top + row * scale - margin,
                         scale + 2 * margin, scale + 2 * margin, color);
        }
      }
    }
    // Stands outside the glyph check, so that a space or unknown character still moves the pen on
    // by six font pixels.
    x += (kColumns + kSpacing) * scale;
  }
}

}  // namespace

int FlappyPixelFont::Width(std::string_view text, const Style& style) {
  // Without this case the formula below would take off a letter gap that is not there and come out
  // one scale too small.
  if (text.empty()) return 2 * style.border;
  const int count = static_cast<int>(text.size());
  // The last letter has no gap after it. GAME OVER at scale 4 with border 3 takes (9 * 6 - 1) * 4
  // + 6 = 218 pixels.
  return (count * (kColumns + kSpacing) - kSpacing) * style.scale + 2 * style.border;
}

int FlappyPixelFont::Height(const Style& style) {
  return kRows * style.scale + 2 * style.border;
}

void FlappyPixelFont::Draw(PixelCanvas& canvas, std::string_view text, int left, int top,
                           const Style& style) {
  // Moves the letters in by the border, so that the enlarged outline blocks begin exactly at the
  // box's corner.
  const int x = left + style.border;
  const int y = top + style.border;
  // Outlines of neighbouring letters may overlap; the fills then go over all of them.
  if (style.border > 0) Blocks(canvas, text, x, y, style.scale, style.border, style.outline);
  Blocks(canvas, text, x, y, style.scale, 0, style.fill);
}

}  // namespace Games::Flappy
