#pragma once
// A cross section: a flat cut through the 3D mesh or the 3D grid, stored as parts whose vertices lie
// on the faces of the elements or cells they cut. The values per vertex are those of the object's
// active datasets, filled by the cross-section mapping.
#include <vector>

#include "base/geom/Point3d.h"

enum XSectType { XSECT_MESH = 1, XSECT_GRID = 2 };

struct xsectpartrec {
  std::vector<Point3d> vertices;
  std::vector<int> cellIds;      // element or cell of each vertex, from 1
  std::vector<int> faceHints;    // face of that element or cell the vertex lies on; -1 unknown
  std::vector<double> scalars;   // one per vertex; empty until first mapped
  std::vector<Point3d> vectors;  // one per vertex; empty until first mapped
};

struct xsectrec {
  int type = XSECT_MESH;
  std::vector<xsectpartrec> parts;
};

// Gives the part's scalar (or vector) values one entry per vertex when they do not have it yet;
// false after reporting an allocation failure in the named routine.
bool fniEnsurePartValues(xsectpartrec& part, bool vectors, const char* routine);
