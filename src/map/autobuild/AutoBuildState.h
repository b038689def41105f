#pragma once
// The horizon auto-build: the settings kept between runs and the working state of one run, with the
// borehole triangulation that both the build and the borehole neighbour pairs stand on.
#include <map>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class ETreeItem;
class coveragerec;
struct boreholerec;
struct vertexlistrec;
struct trianglelistrec;

// Kept for the program's run only, copied into each run and back after Finish.
struct EAutoBuildSettings {
  int boreholeChoice = 0;  // 0 all boreholes, 1 those of one folder
  int horizonChoice = 0;   // 0 every horizon, 1 the ticked ones
  int useCrossSections = 1;
  std::string boreholeFolderPath;
  std::string boundaryCoveragePath;
  std::map<int, bool> horizonSelection;  // horizon id -> a coverage is built for it
};

EAutoBuildSettings& fcGetAutoBuildSettings();

// The number of decimals the default vertex spacing keeps for a snap spacing s: log10(s) + 1 cut
// toward zero.
int fcSpacingDigits(double snapSpacing);
// Perimeter / number of points, rounded half away from zero to the decimals of the snap spacing.
double fcDefaultVertexSpacing(double perimeter, int pointCount, double snapSpacing);

struct EBoreholePair {
  boreholerec* first = nullptr;
  boreholerec* second = nullptr;
};

class EAutoBuildState {
 public:
  explicit EAutoBuildState(const EAutoBuildSettings& settings);

  // Resolves the boundary coverage path below the map root, else takes the first coverage that passes
  // the boundary check; without one, tells why and fails.
  bool FindBoundaryCoverage();
  // The item must be a coverage with exactly one polygon, holding boreholes with horizons; it then
  // becomes the boundary coverage and the horizon selection follows its boreholes.
  bool CheckBoundaryCoverage(ETreeItem* item, bool showMessages, bool& noBoreholes);
  // True when some borehole was chosen: every borehole, or those whose tree item lies in the folder;
  // with a boundary coverage only those inside or on its polygon.
  bool CollectBoreholes();
  // The boundary ring's box and mean z, and the default vertex spacing from its perimeter.
  void ComputeBoundaryExtents();
  // Enters every contact horizon id other than 0 of the chosen boreholes: an id met before keeps its
  // tick, a new one is ticked, one no longer met is dropped. False when no id is left.
  bool RefreshHorizonSelection();
  // One vertex per chosen borehole (at its top, in choice order), triangulated; with cross sections
  // their edges are forced in and the thin outside triangles peeled. False when no triangle is made.
  bool Triangulate(vertexlistrec& vertices, trianglelistrec& triangles) const;
  // One coverage "horizon <id>" per ticked horizon under the conceptual-model item; the coverages an
  // earlier run made for those horizons are replaced. Warns and makes nothing without a triangle.
  void Build(ETreeItem* item);
  // Cleans, drops the arcs with an end outside the boundary polygon and rebuilds the polygons.
  void ClipToBoundary(coveragerec* coverage);
  // Arcs where horizon h pinches out across the triangle edges; true when one was made.
  bool TracePinchOut(coveragerec* coverage, const trianglelistrec& triangles, int horizon);
  // "Outside Boundary" 1 for the arcs of the coverage's outer boundary, 0 (and respaced) for the rest.
  void MarkOutsideBoundary(coveragerec* coverage);
  // Joins the polygons alike in holding horizon h and keeps those that hold it.
  void MergeHorizonPolygons(coveragerec* coverage, int horizon);
  // The triangulation's edges and the existing cross sections as pairs of vertical boreholes, each once
  // in either order.
  void GetBoreholePairs(std::vector<EBoreholePair>& pairs) const;

  EAutoBuildSettings settings;
  const ETreeItem* boreholeFolder = nullptr;
  ETreeItem* boundaryItem = nullptr;
  coveragerec* boundaryCoverage = nullptr;
  std::vector<boreholerec*> boreholes;
  Point3d extentsMin, extentsMax;
  double vertexSpacing = 0.0;
  double meanElevation = 0.0;
};

// The neighbour pairs of the boreholes under the folder.
void fcGetBoreholeNeighbourPairs(std::vector<EBoreholePair>& pairs, const ETreeItem* folder);
