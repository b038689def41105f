#pragma once
// The lakes of the WASH123D river network, numbered with one counter from 1: first the polygons of
// the 1D coverage whose "Flow bc" is "lake", in polygon order, then the lake points (places of the
// river 1D mesh counted more than twice among its nodes and the junction ends of its structures) in
// ascending (x, y, z) order. Nothing without a river 1D mesh.
#include <map>

#include "base/geom/Point3d.h"

class coveragerec;
class ECovAtts;
struct fpolyrec;

struct FmWashLakes {
  std::map<int, const fpolyrec*> polygons;
  std::map<int, Point3d> points;
  // The number of the lake point exactly at the place, or of the lake polygon; 0 when none.
  int PointNumber(const Point3d& at) const;
  int PolygonNumber(const fpolyrec* polygon) const;
};

FmWashLakes fmCollectLakes(const coveragerec* coverage, const ECovAtts& atts);
