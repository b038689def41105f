#pragma once
// The grid frame: a box placed over the map to say where a grid is to be built, by its first
// corner, its extents along its own x and y axes and along z, and its turn about the vertical.
#include "base/geom/Point3d.h"
#include "display/DispAtt.h"

struct gridframerec {
  EDispAttLine line;
  Point3d origin;
  Point3d dimensions;
  double angle = 0.0;  // degrees, counter-clockwise about the vertical through the origin
  unsigned char selected = 0;

  void SetOrigin(Point3d point) { origin = point; }
  void SetLengths(Point3d point) { dimensions = point; }
};
