/*
 * Combines two AVI inputs frame by frame on one shared canvas and passes it to an AviWriter.
 * drMergeAviFiles first reads the sizes and lengths, then drives an AviMerge through begin, the
 * draw and write calls, and end. The canvas is painted white once and not cleared between frames,
 * so whatever is not drawn over stays visible in later frames.
 */
#include "wingui/output/AviMerge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/MessageBoxes.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
// With the rate below this gives 2400 / 100 = 24 frames a second.
constexpr int kMergeScale = 100;
constexpr int kMergeRate = 2400;

void showBox(const std::string& text, const char* caption) {
  MessageBoxRequest request;
  request.text = text;
  request.caption = caption;
  request.icon = MessageIcon::Error;
  ouMessageBox(request);
}

struct InputInfo {
  int width = 0, height = 0, frames = 0;
};

// The zeros set by InputInfo matter: drGetAviFileInfo leaves its outputs untouched for an
// unreadable file, which then counts as 0 x 0 with no frames.
InputInfo readInfo(const std::string& file) {
  InputInfo info;
  drGetAviFileInfo(file, &info.height, &info.width, &info.frames);
  return info;
}

// Copies pixel by pixel and skips what falls outside the canvas, so x and y may be negative or the
// picture may stick out.
void blit(const drBitmap& picture, int x, int y, drBitmap* canvas) {
  for (int row = 0; row < picture.height; ++row) {
    const int cy = y + row;
    if (cy < 0 || cy >= canvas->height) continue;
    for (int col = 0; col < picture.width; ++col) {
      const int cx = x + col;
      if (cx < 0 || cx >= canvas->width) continue;
      canvas->pixels[static_cast<size_t>(cy) * canvas->width + cx] =
          picture.pixels[static_cast<size_t>(row) * picture.width + col];
    }
  }
}

}  // namespace

// For inputs of 320 x 240 and 160 x 120, side by side gives 480 x 240 with the second at (320, 0);
// stacked gives 320 x 360 with the second at (0, 240).
avMergeSize avMergedFrameSize(int width1, int height1, int width2, int height2, int layout) {
  // Summed in 64 bits: a size that does not fit an int merges to nothing rather than wrapping.
  const bool sideBySide = layout == kMergeSideBySide;
  const int64_t sum = sideBySide ? int64_t{width1} + width2 : int64_t{height1} + height2;
  // The empty size makes AviWriter::create refuse the output, so the merge ends with an error box.
  if (sum > std::numeric_limits<int>::max()) return {};
  if (sideBySide) return {static_cast<int>(sum), std::max(height1, height2), width1, 0};
  return {std::max(width1, width2), static_cast<int>(sum), 0, height1};
}

int drGetAviFileInfo(const std::string& file, int* height, int* width, int* frameCount) {
  AviReader reader;
  if (!reader.open(file)) return 0;
  if (reader.copyrighted()) {
    showBox("The file, " + file + ", is copyrighted\nCannot duplicate it.", "Warning");
    *height = *width = *frameCount = 0;
    return 1;
  }
  *height = reader.height();
  *width = reader.width();
  *frameCount = reader.frameCount();
  return 0;
}

int drMergeAviFiles(const std::string& first, const std::string& second, const std::string& output, int layout) {
  const InputInfo info[2] = {readInfo(first), readInfo(second)};
  const avMergeSize size = avMergedFrameSize(info[0].width, info[0].height, info[1].width, info[1].height, layout);
  const int length = std::max(info[0].frames, info[1].frames);

  AviMerge merge;
  if (!merge.begin(first, second, output, size.width, size.height, 10000, 0)) {
    showBox("Unable to save merged AVI file.", "Error");
    return 0;
  }
  const int x[2] = {0, size.secondX}, y[2] = {0, size.secondY};
  for (int n = 0; n < length; ++n) {
    for (int input = 0; input < 2; ++input)
      if (info[input].frames > 0) merge.drawFrame(input, std::min(n, info[input].frames - 1), x[input], y[input]);
    // A failed write is not checked here because the writer remembers it and end() then returns
    // false.
    merge.writeFrame();
  }
  return merge.end() ? 1 : 0;
}

bool AviMerge::begin(const std::string& first, const std::string& second, const std::string& output, int width,
                     int height, int quality, int order) {
  const bool swap = order != 0 && order != 2;
  const std::string& a = swap ? second : first;
  const std::string& b = swap ? first : second;
  // A copyrighted or unreadable input merges as an empty one.
  for (int i = 0; i < 2; ++i) {
    // A fresh reader has no frames, so drawFrame returns false for this input and leaves the
    // canvas as it is.
    if (!inputs_[i].open(i == 0 ? a : b) || inputs_[i].copyrighted()) inputs_[i] = AviReader();
  }
  avVideoFormat format;
  format.width = width;
  format.height = height;
  format.scale = kMergeScale;
  format.rate = kMergeRate;
  format.quality = quality;
  if (!output_.create(output, format)) {
    closeInputs();
    return false;
  }
  // Allocated only after create has refused sizes that are zero or negative, which would turn into
  // huge counts here.
  canvas_ = drBitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, kWhite)};
  return true;
}

bool AviMerge::drawFrame(int input, int frame, int x, int y) {
  if (input < 0 || input > 1) return false;
  drBitmap picture;
  if (!inputs_[input].readFrame(frame, &picture)) return false;
  blit(picture, x, y, &canvas_);
  return true;
}

bool AviMerge::writeFrame() { return output_.writeFrame(canvas_); }

bool AviMerge::end() {
  closeInputs();
  return output_.close();
}

void AviMerge::closeInputs() {
  // Assigning a fresh reader closes the file and drops its frame list and decoded picture.
  inputs_[0] = AviReader();
  inputs_[1] = AviReader();
}
