#pragma once
// Sprites: bitmaps that wander over the current window by themselves, one step per call.
#include <cstdint>
#include <vector>

#include "wingui/draw/WindowImage.h"

struct drSprite {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // colour-record order, rows from the top
  int x = 0, y = 0;              // top-left corner, pixels
  int stepX = 0, stepY = 0;      // -1, 0 or 1 each, never both 0
  int stepsLeft = 0;
};

// A random step in x and y from -1, 0 and 1, not both 0, for 15 to 29 steps.
void drSpriteNewDirection(drSprite* sprite);
// Takes the bitmap and puts the sprite at a random place inside the current window, heading a new
// way. 0, or 1 without a current window.
int drSpriteLoad(drSprite* sprite, const drBitmap& bitmap);
// Draws the sprite where it is, then moves it a step, kept inside the window (and not before its
// top-left corner); a new direction when its steps run out. 0, or 1 without a current window.
int drSpriteStep(drSprite* sprite);
// Forgets the bitmap.
void drSpriteRelease(drSprite* sprite);
