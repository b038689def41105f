#pragma once
// The maps from image pixel positions (column, row counted down from the top edge) to world positions
// that a registration defines: two points give a rotation with uniform scale, three an affine map.
#include "data/tree/ImageRegistration.h"

// The registration record of the image code: up to four points and lastPoint, the index of the last
// point in use (0: not registered).
using EImageRegistration = imageregrec;
// A point of it: pixel column and row (counted down from the top edge), world x and y.
using EImageRegPoint = imageregpoint;

// world = origin + column * perColumn + row * perRow.
struct imPixelMap {
  double originX = 0.0, originY = 0.0;
  double perColumnX = 0.0, perColumnY = 0.0;
  double perRowX = 0.0, perRowY = 0.0;

  void Apply(double column, double row, double& x, double& y) const {
    x = originX + perColumnX * column + perRowX * row;
    y = originY + perColumnY * column + perRowY * row;
  }
};

// The map through pixel and world positions: two give the rotation with uniform scale that takes the
// first to the second, three or more the affine map that fits them best (exactly for three). False when
// they define no map: two at one pixel position, or all on one line.
bool imFitPixelMap(const double (*pixel)[2], const double (*world)[2], int count, imPixelMap& map);
// The inverse of an affine map; false when it has none.
bool imInvertPixelMap(const imPixelMap& map, imPixelMap& inverse);

// The rotation with uniform scale that takes point 1 to point 2 (rows run down, world y up); false when
// the two share one pixel position.
bool imTwoPointMap(const EImageRegistration& registration, imPixelMap& map);
// The affine map through points 1 to 3; false when their pixel positions lie on one line.
bool imThreePointMap(const EImageRegistration& registration, imPixelMap& map);
// The pixel position of the point that a two-point registration adds on an image of W x H pixels, with
// its world position by the two points' map; false when that map is undefined.
bool imThirdRegistrationPoint(const EImageRegistration& registration, int width, int height, imageregpoint& third);
