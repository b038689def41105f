#pragma once
// The registration of a georeferenced image: up to four points, each tying an image position (column,
// row) to a world position (x, y), and the point mode, the number of points in use minus one (1: two
// points, 2: three points).
#include <cstdint>

struct imageregpoint {
  std::int32_t column = 0, row = 0;
  double x = 0.0, y = 0.0;
};

class imageregrec {
 public:
  imageregrec() = default;
  imageregrec(const imageregrec& other) = default;
  imageregrec& operator=(const imageregrec& other) = default;

  // Every point and the mode become 0.
  void Clear();
  // Takes every field of the other record; nothing when it is this record.
  void Copy(const imageregrec& other);

  imageregpoint points[4];
  std::int32_t pointMode = 0;
};
