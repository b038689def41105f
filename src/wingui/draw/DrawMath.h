#pragma once
// Small arithmetic of the layer: clipping outcodes and the packing of unit normals into keys.
#include "base/geom/Point3d.h"

// 8 when x <= left, else 4 when x >= right; plus 2 when y >= bottom, else 1 when y <= top.
int drOutcode(double x, double y, double left, double top, double right, double bottom);
// Three direction angles (0..180 degrees) packed as x << 16 | y << 8 | z.
int drNormalToAngleKey(const Point3d& unit);
void drAngleKeyToNormal(int key, Point3d* unit);
// The low, middle and high bytes of the keys averaged separately (integer division) and packed
// again; 0 for no keys.
int MeanPackedKey(const int* keys, int count);
