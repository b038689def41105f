#pragma once
// One vector value of a dataset: three 32-bit floats stored x, y, z, as the binary files hold them.

struct EVector3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend bool operator==(const EVector3f&, const EVector3f&) = default;
};
