/*
 * Records pictures into one AVI file at a time, through a single shared state that holds the
 * writer, its file name, the frame counter and the chart hook. Opening measures the source once to
 * fix the frame size. Frames from windows, charts or raw pixels then all pass through
 * drAddFilmLoopPicture, which checks their order and hands them to the writer. Opening closes the
 * previous loop first, and closing also shuts the player window.
 */
#include "wingui/output/FilmLoop.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "base/io/UniqueFileName.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/WindowTargets.h"
#include "wingui/output/AviWriter.h"
#include "wingui/output/FilmPlayer.h"

namespace {

struct FilmLoopState {
  drFilmLoopHooks hooks;
  std::unique_ptr<AviWriter> writer;
  std::string fileName;
  int frameCounter = 0;
};

FilmLoopState& loop() {
  static FilmLoopState state;
  return state;
}

// Dividing by 100.0 keeps the fraction for lround, which rounds halves away from zero: 333 pixels
// at 50 percent are 166.5 and give 167.
int scaled(int pixels, int scalePercent) { return static_cast<int>(std::lround(pixels * scalePercent / 100.0)); }

bool chartPicture(int chartId, drBitmap* picture) {
  // An uninstalled hook is an empty std::function, and calling that would throw, so it is tested
  // first and counts as a missing chart.
  const auto& hook = loop().hooks.chartPicture;
  return hook && hook(chartId, picture);
}

// The graphics window's picture; the window that was current stays current.
bool windowPicture(int number, drBitmap* picture) {
  if (!drGetDrawingRecord(number, -1)) return false;
  int oldNumber, oldItem;
  drGetCurrentGraphicsWindow(&oldNumber, &oldItem);
  // drGetWindowImage takes no window number, so the wanted window has to be made current before
  // its picture is read.
  if (drSetCurrentGraphicsWindow(number, -1) != 0) return false;
  int width = 0, height = 0;
  const std::vector<uint32_t> rows = drGetWindowImage(&width, &height);
  // Done before the test for an empty picture, so that a failed read also puts the earlier window
  // back.
  if (oldNumber != number) drSetCurrentGraphicsWindow(oldNumber, oldItem);
  if (rows.empty()) return false;
  *picture = drBitmapFromPixels(rows, width, height);
  return true;
}

bool sourceSize(int source, int chartId, int* width, int* height) {
  if (source == kFilmLoopWindowHandle) return false;
  if (source == 0) {
    const drDrawingRecord* record = drGetDrawingRecord(0, -1);
    if (!record) return false;
    *width = record->width;
    *height = record->height;
    return true;
  }
  drBitmap picture;
  if (!chartPicture(chartId, &picture)) return false;
  *width = picture.width;
  *height = picture.height;
  return true;
}

}  // namespace

void drSetFilmLoopHooks(drFilmLoopHooks hooks) { loop().hooks = std::move(hooks); }

int drOpenFilmLoop(const std::string& name, int source, int frameCount, int quality, int scalePercent, int chartId,
                   int framesPerSecond) {
  (void)frameCount;  // the header's length is the number of frames actually written
  // Closing comes before the source is measured, so even an open that then fails has ended the
  // loop in progress.
  drCloseFilmLoop();
  int width = 0, height = 0;
  if (!sourceSize(source, chartId, &width, &height)) return 1;
  avVideoFormat format;
  format.width = scaled(width, scalePercent);
  format.height = scaled(height, scalePercent);
  format.rate = framesPerSecond;
  format.quality = quality == 0 ? 10000 : quality;
  format.name = "TORB Film Loop";
  const std::string file =
      name.empty() ? "tmp" + std::filesystem::path(ioUniqueFileName("avi", ".")).filename().string() : name;
  // The writer moves into the shared state after create succeeds; until then a failure leaves no
  // loop open, and adding frames gives -1.
  auto writer = std::make_unique<AviWriter>();
  if (!writer->create(file, format)) return 1;
  loop().writer = std::move(writer);
  loop().fileName = file;
  loop().frameCounter = 0;
  return 0;
}

int drAddFilmLoopFrame(int source, int frameIndex, const drBitmap* picture, int scalePercent, int chartId) {
  if (!loop().writer) return -1;
  drBitmap frame;
  if (picture && scalePercent != 100)
    frame = *picture;
  else if (source == kFilmLoopChartSource ? !chartPicture(chartId, &frame)
                                          : source == kFilmLoopWindowHandle || !windowPicture(source, &frame))
    return -1;
  return drAddFilmLoopPicture(frameIndex, frame);
}

int drAddFilmLoopPicture(int frameIndex, const drBitmap& picture) {
  FilmLoopState& state = loop();
  // The order is checked against the writer's own count because frameCounter can be overwritten
  // from outside, for instance by the player with the length of a loop.
  if (!state.writer || frameIndex != state.writer->framesWritten()) return -1;
  if (!state.writer->writeFrame(picture)) return -1;
  return ++state.frameCounter;
}

int drAddFrameFromPixels(int number, int frameIndex, const std::vector<uint32_t>& pixels) {
  const drDrawingRecord* record = drGetDrawingRecord(number, -1);
  // Both are checked before the window is touched, so its picture stays unchanged when there is no
  // loop to write to.
  if (!loop().writer || !record) return -1;
  const int width = record->width, height = record->height;
  if (drPutWindowPicture(number, -1, pixels, width, height) != 0) return -1;
  return drAddFilmLoopPicture(frameIndex, drBitmapFromPixels(pixels, width, height));
}

int drCloseFilmLoop() {
  // A loop being played would keep showing, and reading, the file a new recording writes over.
  drCloseFilmPlayer();
  FilmLoopState& state = loop();
  if (!state.writer) return 0;
  const bool written = state.writer->close();
  // The writer goes even when closing failed. frameCounter is left alone, so the length can still
  // be asked for afterwards.
  state.writer.reset();
  state.fileName.clear();
  return written ? 1 : 0;
}

int drGetFilmLoopFrameCounter() { return loop().frameCounter; }
void drSetFilmLoopFrameCounter(int frames) { loop().frameCounter = frames; }
std::string drGetFilmLoopFileName() { return loop().fileName; }

void drResetFilmLoop() {
  drCloseFilmLoop();
  loop() = FilmLoopState{};
}
