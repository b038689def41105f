#pragma once
// Merges two AVI files into one whose frames show both inputs stacked (layout 0, the first above)
// or side by side (layout 1, the first on the left), in one call or step by step so that the
// caller can draw over each merged frame before it is written. The output runs at 24 frames a
// second and is as long as the longer input; a shorter input keeps showing its last frame.
#include <memory>
#include <string>

#include "wingui/draw/WindowImage.h"
#include "wingui/output/AviReader.h"
#include "wingui/output/AviWriter.h"

enum avMergeLayout { kMergeStacked = 0, kMergeSideBySide = 1 };

struct avMergeSize {
  int width = 0;
  int height = 0;
  int secondX = 0;  // top-left corner of the second input in the merged frame
  int secondY = 0;
};

// The merged frame size and where the second input goes, from both inputs' sizes.
avMergeSize avMergedFrameSize(int width1, int height1, int width2, int height2, int layout);

// Fills the three values and returns 0; a file marked copyrighted shows "The file, %s, is
// copyrighted\nCannot duplicate it.", reads as 0 x 0 with no frames and returns 1. A file that
// cannot be read leaves the values unchanged and returns 0.
int drGetAviFileInfo(const std::string& file, int* height, int* width, int* frameCount);

// The one-call merge; 1 when the output was written, 0 otherwise ("Unable to save merged AVI
// file." when the output cannot be created).
int drMergeAviFiles(const std::string& first, const std::string& second, const std::string& output, int layout);

// The step-by-step merge: begin, then per output frame draw the inputs onto the canvas (the caller
// may draw more), write it, and end.
class AviMerge {
 public:
  // Opens both inputs and creates the output with a white canvas of width x height. An order other
  // than 0 and 2 swaps the inputs. An input that cannot be read, or is marked copyrighted, merges as
  // an empty one; false (nothing left open) when the output cannot be created.
  bool begin(const std::string& first, const std::string& second, const std::string& output, int width, int height,
             int quality, int order);
  // Draws frame `frame` of input 0 or 1 with its top-left corner at (x, y); false when it cannot be read.
  bool drawFrame(int input, int frame, int x, int y);
  drBitmap& canvas() { return canvas_; }
  // Writes the canvas as the next frame.
  bool writeFrame();
  // Closes the output; false when any write failed.
  bool end();

 private:
  void closeInputs();

  AviReader inputs_[2];
  AviWriter output_;
  drBitmap canvas_;
};
