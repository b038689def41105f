#pragma once
// Cohen-Sutherland clipping of a segment to an axis-aligned rectangle.

// Outcode bits: 1 left of xmin, 2 right of xmax, 4 above ymax, 8 below ymin.
enum gmOutcodeBit { GM_OUT_LEFT = 1, GM_OUT_RIGHT = 2, GM_OUT_TOP = 4, GM_OUT_BOTTOM = 8 };

int gmOutcode(double x, double y, double xmin, double xmax, double ymin, double ymax);
// The code of a point against a rectangle given by its left, right, top and bottom (top the smaller
// pixel row): 0 inside.
int gmRegionCode(double x, double y, double left, double right, double top, double bottom);

// One pass over the boundaries left, right, bottom, top. Returns 1 when the segment lies wholly
// outside, 0 when part of it lies inside; the ends are then moved onto the rectangle.
int gmClipSegmentToRect(double& x1, double& y1, double& x2, double& y2, int code1, int code2, double xmin,
                        double xmax, double ymin, double ymax);
