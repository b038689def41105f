#include "wingui/draw/WindowTargets.h"

#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Makes (number, item) current for its life and puts the window that was current back after.
class TargetWindowScope {
 public:
  TargetWindowScope(int number, int item)
      : record_(drState().current), number_(drState().currentNumber), item_(drState().currentItem) {
    entered_ = drSetCurrentGraphicsWindow(number, item) == 0;
  }
  ~TargetWindowScope() {
    if (!entered_) return;
    if (number_ != -1 || item_ != -1)
      drSetCurrentGraphicsWindow(number_, item_);
    else if (record_)
      drSetCurrentDrawingRecord(record_);
    else
      drSetCurrentGraphicsWindow(-1, -1);
  }
  bool entered() const { return entered_; }

 private:
  drDrawingRecord* record_;
  int number_, item_;
  bool entered_ = false;
};

}  // namespace

int drFillCanvas(int number, int item, const drColor& color) {
  return ouCallInGuiThread([&] {
    TargetWindowScope target(number, item);
    if (!target.entered()) return 1;
    int width = 0, height = 0;
    drGetWindowSize(&width, &height);
    drSetProjectionMode(kProjectScreen);
    drSetColor(color);
    drFillRectangle(0, 0, width, height);
    drFlush();
    drSetProjectionMode(kProjectWorld);
    return 0;
  });
}

std::optional<drBitmap> drCreateMemoryCopy(int number, int item) {
  std::optional<drBitmap> copy;
  ouRunInGuiThread([&] {
    TargetWindowScope target(number, item);
    if (!target.entered()) return;
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = drGetWindowImage(&width, &height);
    if (!pixels.empty()) copy = drBitmapFromPixels(pixels, width, height);
  });
  return copy;
}

std::optional<drBitmap> drCopyWindowImage(int number) {
  if (number == -1) return std::nullopt;
  return drCreateMemoryCopy(number, -1);
}

int drPutWindowPicture(int number, int item, const std::vector<uint32_t>& rows, int width, int height) {
  return ouCallInGuiThread([&] {
    TargetWindowScope target(number, item);
    if (!target.entered()) return 1;
    int windowWidth = 0, windowHeight = 0;
    drGetWindowSize(&windowWidth, &windowHeight);
    if (windowWidth != width || windowHeight != height ||
        rows.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
      return 1;
    drSetWindowImage(rows, width, height);
    return 0;
  });
}
