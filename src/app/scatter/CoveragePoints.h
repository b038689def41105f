#pragma once
// A map coverage as the conversions to scatter points read it. The map module fills this form from
// its coverages: their points and nodes and, from the coverage's attribute set, the observed
// measurements and the attribute table of the points.
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"

struct CoverageFeature {
  double x = 0.0, y = 0.0, z = 0.0;
  int id = 0;            // feature id: the row of the attribute table whose "ID" holds it
  bool ignored = false;  // written by the conversion: the location was taken by an earlier feature
};

// An observed measurement of the attribute set. Its values are in the point attribute table's
// column "Obs. <name>": the observed value (steady) or the id of an XY series of times or dates
// and values (transient).
struct ObservationMeasurement {
  std::string name;
  bool transient = false;
  std::string model = "NONE";  // "MODFLOW", "MT3DMS", "RT3D", "SEAM3D", "SEEP2D", "ART3D", "UTCHEM", "FEMWATER"
};

struct CoveragePoints {
  std::string name;
  bool hasAttributes = true;
  std::vector<CoverageFeature> points, nodes;
  std::vector<ObservationMeasurement> measurements;  // in the attribute set's order
  EAttTable pointAttributes;                         // one row per point; its "Name" and "Obs. ..." columns
};
