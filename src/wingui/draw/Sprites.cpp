/*
 * Moves a bitmap over the current window in random directions, one pixel at most per axis and
 * step. Loading picks a place and a direction; stepping draws first and moves afterwards, working
 * only on the state in the caller's struct.
 */
#include "wingui/draw/Sprites.h"

#include <algorithm>
#include <cstdlib>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/RasterOutput.h"

namespace {

// A sprite as large as the window makes n 0, where the modulo would divide by zero.
int randomBelow(int n) { return n > 0 ? std::rand() % n : 0; }

// The farthest a sprite's corner may go along an axis of the window.
int lastPosition(int window, int sprite) { return std::max(0, window - sprite); }

}  // namespace

void drSpriteNewDirection(drSprite* sprite) {
  do {
    sprite->stepX = randomBelow(3) - 1;
    sprite->stepY = randomBelow(3) - 1;
  } while (sprite->stepX == 0 && sprite->stepY == 0);
  sprite->stepsLeft = 15 + randomBelow(15);
}

int drSpriteLoad(drSprite* sprite, const drBitmap& bitmap) {
  *sprite = {};
  // The sprite is already cleared here, so a failed load leaves no pixels to draw.
  if (!drState().current) return 1;
  sprite->width = bitmap.width;
  sprite->height = bitmap.height;
  // The screen's order and the colour record's differ by red and blue, which the conversion swaps.
  sprite->pixels = drBitmapFromPixels(bitmap.pixels, bitmap.width, bitmap.height).pixels;
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  sprite->x = randomBelow(lastPosition(width, sprite->width));
  sprite->y = randomBelow(lastPosition(height, sprite->height));
  drSpriteNewDirection(sprite);
  return 0;
}

int drSpriteStep(drSprite* sprite) {
  if (!drState().current) return 1;
  if (!sprite->pixels.empty()) drPutPixelBlock(sprite->x, sprite->y, sprite->width, sprite->height, sprite->pixels.data());
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  // The window size is read at each step, so a window made smaller pulls the sprite back to the
  // new limit. At an edge the clamp holds the sprite, but its direction stays until the steps run
  // out.
  sprite->x = std::clamp(sprite->x + sprite->stepX, 0, lastPosition(width, sprite->width));
  sprite->y = std::clamp(sprite->y + sprite->stepY, 0, lastPosition(height, sprite->height));
  if (--sprite->stepsLeft <= 0) drSpriteNewDirection(sprite);
  return 0;
}

void drSpriteRelease(drSprite* sprite) { *sprite = {}; }
