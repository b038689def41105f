#pragma once
// Elevations of a TIN's surface under plan points, for the values that features take from a TIN.
struct tinrec;
struct tintrianglerec;

// The surface at (x, y); false outside the TIN.
bool mfiTinElevation(const tinrec& tin, double x, double y, double& z);
// The surface at (x, y), looked for first in the cached triangle, which then holds the triangle
// found; outside the TIN the elevation of its nearest vertex, fallback without vertices.
double mfiTinElevationOrNearest(const tinrec& tin, double x, double y, double fallback,
                                const tintrianglerec*& cachedTriangle, bool& outside);
