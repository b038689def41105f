#pragma once
// Reads the first video stream of an AVI file: its size, length, copyright mark and frames.
// Frames coded with Video 1 (16-bit) or stored as uncompressed 24- or 32-bit rows are decoded;
// delta frames are decoded from the previous frame, so frames read in order cost one decode each.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "wingui/draw/WindowImage.h"

class AviReader {
 public:
  // False when the file cannot be read, is not an AVI file or has no video stream this reader decodes
  // (also one whose picture is larger than 32768 on a side, 2^26 pixels, or any frame the file could
  // hold).
  bool open(const std::string& path);
  int width() const { return width_; }
  int height() const { return height_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  bool copyrighted() const { return copyrighted_; }
  // Frames per second as the stream header gives them.
  double framesPerSecond() const { return scale_ ? static_cast<double>(rate_) / scale_ : 0.0; }
  // The picture of frame index (0-based); false for an index out of range or a damaged frame.
  bool readFrame(int index, drBitmap* picture);

 private:
  struct Chunk {
    uint64_t offset;
    uint32_t size;
  };
  bool readHeaderList(uint32_t size);
  void scanMovie(uint64_t end);
  bool decodeFrame(int index);

  std::ifstream file_;
  uint64_t fileSize_ = 0;
  int width_ = 0, height_ = 0;
  bool topDown_ = false;
  uint32_t compression_ = 0;
  int bitCount_ = 0;
  uint32_t scale_ = 0, rate_ = 0;
  bool copyrighted_ = false;
  int videoStream_ = -1;
  std::vector<Chunk> frames_;
  drBitmap current_;
  int currentIndex_ = -1;
};
