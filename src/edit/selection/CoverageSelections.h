#pragma once
// The feature records of the current map coverage that are selected. The map coverages own their
// feature records and make one coverage current; until they do there is no current coverage and every
// getter answers an empty list. Which objects are selected is kept by the map selection lists, an
// object's id being its index in its record array.
#include <vector>

// A feature polygon as the mesh generation reads and edits it.
struct CoveragePolygon {
  int meshType = 3;  // 0 none, 1 patch, 2 adaptive tessellation, 3 paving
  double bias = 1.0;
  int materialId = 1;
};

// A point-like feature object; kind 1 a free point, 2 a node, 4 a vertex.
struct CoveragePoint {
  int kind = 1;
  double x = 0.0, y = 0.0, z = 0.0;
};

struct CoverageFeatures {
  std::vector<CoveragePolygon> polygons;  // the first is the universal polygon, never selected
  std::vector<CoveragePoint> points;
};

// Not owned; null: no current coverage. Another coverage clears the feature selections.
void seSetCurrentCoverage(CoverageFeatures* coverage);

// The selected polygons in coverage order, without the universal polygon; returns their count.
int seGetSelectedPolygons(std::vector<CoveragePolygon*>& polygons);
// The selected points whose kind is among the kind bits; returns their count.
int seGetSelectedPoints(std::vector<CoveragePoint*>& points, int kinds);
