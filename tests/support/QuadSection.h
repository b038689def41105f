#pragma once
// A cross section of one layer: two triangles over the quadrilateral of the four corners given
// counter-clockwise.
#include <vector>

#include "core/geometry/TriList.h"
#include "geom/xsect/records/XSection.h"

inline xsectrec* makeQuadSection(int kind, const std::vector<Point3d>& corners) {
  xsectrec* section = xsNewXSection(0, kind);
  section->layers = xsNewXLayer(section->layers);
  trilistrec* list = soInitTriList();
  list->points = corners;
  list->numPoints = 4;
  trianglerec a, b;
  a.corner[0] = 0, a.corner[1] = 1, a.corner[2] = 2;
  b.corner[0] = 0, b.corner[1] = 2, b.corner[2] = 3;
  list->triangles = {a, b};
  list->numTriangles = 2;
  soComputeTriListExtents(list);
  section->layers->sectionList = list;
  return section;
}
