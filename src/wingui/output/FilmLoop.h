#pragma once
// The layer's film loop: one AVI file open for writing at a time, frames taken from a graphics
// window's picture or from a chart, and the frame counter. Charts and the player window live in
// the GUI; they reach this Qt-free code through the hooks below.
#include <functional>
#include <string>

#include "wingui/draw/WindowImage.h"

// Source codes of the film-loop routines.
constexpr int kFilmLoopChartSource = -1;   // drAddFilmLoopFrame: the chart whose id is given
constexpr int kFilmLoopWindowHandle = 1234;  // a native window handle: none exist in this program

struct drFilmLoopHooks {
  // The picture of a chart as it is shown now; false when there is no such chart.
  std::function<bool(int chartId, drBitmap* picture)> chartPicture;
};
void drSetFilmLoopHooks(drFilmLoopHooks hooks);

// Opens a film loop. source 0: graphics window 0; any other value but 1234: the chart chartId.
// The frame size is the source's size * scalePercent / 100, rounded. An empty name makes a new
// name with the prefix "tmp" in the current folder. quality 0 means 10000. Returns 0 on
// success, 1 on failure (no source, or the file cannot be created); an open loop is closed first.
int drOpenFilmLoop(const std::string& name, int source, int frameCount, int quality, int scalePercent, int chartId,
                   int framesPerSecond);
// Adds a frame: source -1 the chart chartId, any other number but 1234 that graphics window's
// picture, copied to the frame's top-left corner. A given picture (not null) is written instead
// when scalePercent is not 100. frameIndex must be the next frame. Returns the frame counter after
// the write, or -1 when no film loop is open or the source cannot be read.
int drAddFilmLoopFrame(int source, int frameIndex, const drBitmap* picture, int scalePercent, int chartId);
// Adds the picture as frame frameIndex (the next frame), placed at the frame's top-left. The frame
// counter after the write, or -1 when no film loop is open.
int drAddFilmLoopPicture(int frameIndex, const drBitmap& picture);
// Writes the pixels (colour-record order, rows from the top, the size of graphics window number's
// drawing record) over that window's picture and to the film loop as frame frameIndex. The frame
// counter after the write, or -1 without a film loop, the window or the right number of pixels.
int drAddFrameFromPixels(int number, int frameIndex, const std::vector<uint32_t>& pixels);
// Closes the player window, then writes the index and closes the file; returns 1 when it was
// written whole, 0 otherwise (also when no film loop was open).
int drCloseFilmLoop();
// Frames written since the open, or the length of the loop the player opened last.
int drGetFilmLoopFrameCounter();
void drSetFilmLoopFrameCounter(int frames);
// The name of the loop being written (empty when none is open).
std::string drGetFilmLoopFileName();
// Closes an open loop and forgets the hooks (a new project, and tests).
void drResetFilmLoop();
