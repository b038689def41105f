#pragma once
// Writes an AVI file with one Video 1 stream: the header list, one chunk per frame in the movie
// list and the index of key frames. Frames are coded at a size rounded up to whole 4 x 4 blocks;
// the rows and columns added are white.
#include <fstream>
#include <string>
#include <vector>

#include "wingui/draw/WindowImage.h"

struct avVideoFormat {
  int width = 0;   // pixels of the pictures to be written
  int height = 0;
  int scale = 1;   // frames per second = rate / scale
  int rate = 10;
  int quality = 10000;
  std::string name;  // stream name, empty for none
};

class AviWriter {
 public:
  AviWriter() = default;
  AviWriter(const AviWriter&) = delete;
  AviWriter& operator=(const AviWriter&) = delete;
  ~AviWriter();

  // Creates (or replaces) the file. False when it cannot be written or the size is not positive.
  bool create(const std::string& path, const avVideoFormat& format);
  // Appends a frame. A picture of another size is placed at the top-left corner of the stream's
  // frame (cut off or filled with white). False when no file is open or the write failed.
  bool writeFrame(const drBitmap& picture);
  // Writes the index and the final counts and closes the file; false when any write failed.
  bool close();
  bool isOpen() const { return file_.is_open(); }
  int framesWritten() const { return static_cast<int>(index_.size()); }
  // The coded frame size (the picture size rounded up to multiples of 4).
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }

 private:
  struct IndexEntry {
    uint32_t offset;  // from the "movi" code
    uint32_t size;
  };
  std::vector<unsigned char> headerBytes() const;

  std::ofstream file_;
  avVideoFormat format_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  uint32_t largestFrame_ = 0;
  uint32_t moviBytes_ = 4;  // the list's size field: its code and every chunk
  std::vector<IndexEntry> index_;
  bool failed_ = false;
};

// The picture placed at the top-left corner of a white frame of the given size.
drBitmap avFitPicture(const drBitmap& picture, int width, int height);
