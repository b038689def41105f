/*
 * Encodes a bitmap into Video 1 blocks and decodes such data back over an existing picture. Both
 * directions walk the same 4 x 4 grid from the bottom-left, and the stream holds no positions, so
 * their loops must stay identical. The encoder writes a uniform block as one word where it can and
 * any other block as eight colours, choosing two per quadrant by splitColours. The decoder tells
 * the block kinds apart by the high byte of the first word and the top bit of the first colour.
 */
#include "wingui/output/Video1Codec.h"

#include <array>
#include <vector>

namespace {

// A 15-bit colour leaves bit 15 free; set on a block's first colour, it says that six more colours
// follow.
constexpr uint16_t kEightColourMark = 0x8000;

// The 16 pixels of a block, row 0 the block's bottom row (the coding order).
using Block = std::array<std::array<uint32_t, 4>, 4>;

// Bitmap rows run from the top down, hence bottom - y: with bottom 7, block row 0 is picture row 7
// and block row 3 is picture row 4.
Block readBlock(const drBitmap& frame, int left, int bottom) {
  Block block{};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) block[y][x] = frame.pixels[static_cast<size_t>(bottom - y) * frame.width + left + x];
  return block;
}

// Squared distance over the three colour bytes; the top byte is ignored. The largest result, 3 *
// 255 * 255 = 195075, fits an int easily.
int distance(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

using Quadrant = std::array<uint32_t, 4>;

// The mean colour of the pixels whose membership flag equals `member`; n of them, n > 0.
uint32_t mean(const Quadrant& pixels, const std::array<bool, 4>& in, bool member, uint32_t n) {
  uint32_t r = 0, g = 0, b = 0;
  for (size_t i = 0; i < 4; ++i) {
    if (in[i] != member) continue;
    r += (pixels[i] >> 16) & 0xFF;
    g += (pixels[i] >> 8) & 0xFF;
    b += pixels[i] & 0xFF;
  }
  // Adding n / 2 rounds to nearest: 10 and 11 give (21 + 1) / 2 = 11.
  return ((r + n / 2) / n) << 16 | ((g + n / 2) / n) << 8 | ((b + n / 2) / n);
}

// Splits pixels into two groups around the two that differ most (so blocks of at most two colours
// are kept exactly); returns the groups' mean colours and which pixels are in the first group.
struct TwoColours {
  uint16_t first = 0, second = 0;
  std::array<bool, 4> inFirst{};
};

TwoColours splitColours(const Quadrant& pixels) {
  size_t seedA = 0, seedB = 0;
  int widest = -1;
  for (size_t i = 0; i < pixels.size(); ++i)
    for (size_t j = i + 1; j < pixels.size(); ++j)
      if (distance(pixels[i], pixels[j]) > widest) {
        widest = distance(pixels[i], pixels[j]);
        seedA = i;
        seedB = j;
      }
  TwoColours result;
  uint32_t firstCount = 0;
  for (size_t i = 0; i < 4; ++i) {
    // Ties go to the first group. seedA is at distance 0 from itself and so is always in it, which
    // keeps firstCount at 1 or more and the first mean's division valid.
    result.inFirst[i] = distance(pixels[i], pixels[seedA]) <= distance(pixels[i], pixels[seedB]);
    firstCount += result.inFirst[i];
  }
  result.first = avToRGB555(mean(pixels, result.inFirst, true, firstCount));
  // With all four pixels in the first group the other mean would divide by zero, so the second
  // colour repeats the first.
  result.second = firstCount == 4 ? result.first : avToRGB555(mean(pixels, result.inFirst, false, 4 - firstCount));
  return result;
}

// Low byte first, the order in which the decoder's word() reads it back.
void putWord(std::vector<unsigned char>& out, uint16_t word) {
  out.push_back(static_cast<unsigned char>(word & 0xFF));
  out.push_back(static_cast<unsigned char>(word >> 8));
}

// Compares the colours after reduction to 15 bits, so pixels that differ only in the low three
// bits of a channel still make a one-colour block.
bool isUniform(const Block& block) {
  const uint16_t first = avToRGB555(block[0][0]);
  for (const auto& row : block)
    for (uint32_t p : row)
      if (avToRGB555(p) != first) return false;
  return true;
}

void encodeUniform(uint16_t colour, std::vector<unsigned char>& out) {
  // A one-colour code whose high byte is 0x84..0x87 would read as a skip: such colours (red 1)
  // go as a two-colour block with both colours equal.
  if (((colour >> 10) & 0x1F) == 1) {
    putWord(out, 0x0001);
    putWord(out, colour);
    putWord(out, colour);
    return;
  }
  putWord(out, colour | 0x8000);
}

// Two colours per quadrant. The flag of pixel (3, 3) must stay 0 (a set top bit would make the
// block a one-colour code), so that pixel always takes the second colour of its quadrant.
void encodeQuadrants(const Block& block, std::vector<unsigned char>& out) {
  std::array<uint16_t, 8> colours{};
  uint16_t flags = 0;
  for (int qy = 0; qy < 2; ++qy)
    for (int qx = 0; qx < 2; ++qx) {
      const Quadrant pixels = {block[qy * 2][qx * 2], block[qy * 2][qx * 2 + 1], block[qy * 2 + 1][qx * 2],
                               block[qy * 2 + 1][qx * 2 + 1]};
      const TwoColours split = splitColours(pixels);
      const bool lastQuadrant = qy == 1 && qx == 1;
      // When pixel (3, 3) falls in the first group, the last quadrant's colours trade places, so
      // its flag becomes 0 and the picture is unchanged.
      const bool keepOrder = !(lastQuadrant && split.inFirst[3]);
      // Slots 0, 2, 4 and 6 are the bottom-left, bottom-right, top-left and top-right quadrants;
      // fillBlock computes the same numbers.
      const int slot = qy * 4 + qx * 2;
      colours[slot] = keepOrder ? split.first : split.second;
      colours[slot + 1] = keepOrder ? split.second : split.first;
      for (int i = 0; i < 4; ++i) {
        const int y = qy * 2 + i / 2, x = qx * 2 + i % 2;
        // A set flag means the colour at slot, a clear one the colour at slot + 1, in either order
        // of the pair.
        if (split.inFirst[i] == keepOrder) flags |= static_cast<uint16_t>(1u << (y * 4 + x));
      }
    }
  putWord(out, flags);
  putWord(out, colours[0] | kEightColourMark);
  for (int i = 1; i < 8; ++i) putWord(out, colours[i] & 0x7FFF);
}

void fillBlock(drBitmap* frame, int left, int bottom, const std::array<uint16_t, 8>& colours, uint16_t flags,
               bool eight) {
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const int bit = (flags >> (y * 4 + x)) & 1;
      // Bit 1 of y adds 4 and bit 1 of x adds 2: pixel x = 1, y = 3 uses the pair at 4.
      const int quadrant = eight ? ((y & 2) << 1) + (x & 2) : 0;
      frame->pixels[static_cast<size_t>(bottom - y) * frame->width + left + x] =
          avFromRGB555(colours[quadrant + (bit ^ 1)]);
    }
}

}  // namespace

// Keeps the top five bits of each channel: 0x00FF8040 becomes 31, 16 and 8, packed as 0x7E08.
uint16_t avToRGB555(uint32_t pixel) {
  return static_cast<uint16_t>(((pixel >> 19) & 0x1F) << 10 | ((pixel >> 11) & 0x1F) << 5 | ((pixel >> 3) & 0x1F));
}

uint32_t avFromRGB555(uint16_t colour) {
  // Repeats the top bits in the low three, so that 31 widens to 255 rather than 248, and 0 stays
  // 0.
  auto widen = [](uint32_t v) { return (v << 3) | (v >> 2); };
  return widen((colour >> 10) & 0x1F) << 16 | widen((colour >> 5) & 0x1F) << 8 | widen(colour & 0x1F);
}

std::vector<unsigned char> avEncodeVideo1(const drBitmap& frame) {
  std::vector<unsigned char> out;
  for (int bottom = frame.height - 1; bottom >= 3; bottom -= 4)
    for (int left = 0; left + 3 < frame.width; left += 4) {
      const Block block = readBlock(frame, left, bottom);
      if (isUniform(block))
        encodeUniform(avToRGB555(block[0][0]), out);
      else
        encodeQuadrants(block, out);
    }
  return out;
}

bool avDecodeVideo1(const unsigned char* data, size_t size, drBitmap* frame) {
  size_t at = 0;
  // Does no bounds check itself; each group of reads below is preceded by a test against size.
  auto word = [&]() {
    const uint16_t w = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
    at += 2;
    return w;
  };
  int skip = 0;
  for (int bottom = frame->height - 1; bottom >= 3; bottom -= 4)
    for (int left = 0; left + 3 < frame->width; left += 4) {
      if (skip > 0) {
        --skip;
        continue;
      }
      // On false, the blocks decoded so far remain in the frame.
      if (at + 2 > size) return false;
      const uint16_t code = word();
      const int high = code >> 8;
      if ((high & 0xFC) == 0x84) {
        // The count includes the current block, hence the - 1: 0x8403 leaves this block and the
        // next two as they were.
        skip = ((high - 0x84) << 8) + (code & 0xFF) - 1;
        continue;
      }
      std::array<uint16_t, 8> colours{};
      // Has to follow the skip test, because skip codes also lie at 0x80 and above. The colour
      // keeps its top bit, which avFromRGB555 masks off.
      if (high >= 0x80) {
        colours[0] = code;
        fillBlock(frame, left, bottom, colours, 0xFFFF, false);
        continue;
      }
      if (at + 4 > size) return false;
      colours[0] = word();
      colours[1] = word();
      const bool eight = (colours[0] & kEightColourMark) != 0;
      if (eight) {
        if (at + 12 > size) return false;
        for (int i = 2; i < 8; ++i) colours[i] = word();
      }
      fillBlock(frame, left, bottom, colours, code, eight);
    }
  return true;
}
