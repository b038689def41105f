#pragma once
// The meshing polygons of the one map polygon being meshed by paving or adaptive tessellation: its
// closed boundary loops (the outside loop, every hole and a hexagon around every refine point inside
// it) and its open interior features (arcs lying inside it), every point with a local element size;
// and the size function built on them, or on a scatter dataset for the sized meshing types.
// Orientation: every loop has the region to be meshed on its right, so the outside loop runs
// clockwise and holes and refine hexagons run counter-clockwise.
#include <functional>
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/edit/MeshNodeStrings.h"

class coveragerec;
struct fpolyrec;
struct meshrec;
struct scatterrec;
class functionrec;

enum : int { MESH_NONE = 0, MESH_PATCH = 1, MESH_TESSELLATE = 2, MESH_PAVE = 3, MESH_TESSELLATE_SIZED = 4,
             MESH_PAVE_SIZED = 5 };

struct MeshingPoint {
  double x = 0.0, y = 0.0, z = 0.0;
  double size = 0.0;
};

struct MeshingPolygon {
  std::vector<MeshingPoint> points;  // a closed polygon repeats its first point at the end
  bool closed = true;
  bool refine = false;
  Point3d refinePoint;
  MeshNodeString nodeString;  // set when the polygon is turned into mesh nodes
};

// A refine point of the coverage: where and at what element size.
struct MeshRefinePoint {
  double x = 0.0, y = 0.0, size = 0.0;
};
// The coverage's refine points in point-list order; the conceptual-model attributes by default.
using RefinePointSource = std::function<std::vector<MeshRefinePoint>(const coveragerec*)>;
void meiSetRefinePointSource(RefinePointSource source);
std::vector<MeshRefinePoint> meiGetRefinePoints(const coveragerec* coverage);

// The size dataset of the sized types: the scatter points with the dataset's values.
struct SizeDataset;

struct MeshingState {
  int meshType = MESH_PAVE;
  double minSize = 1e20, maxSize = 0.0;
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  double bias = 1.0;
  fpolyrec* polygon = nullptr;
  std::vector<MeshingPolygon> boundary;
  std::vector<MeshingPolygon> interior;
  std::shared_ptr<SizeDataset> sizes;  // types 4 and 5
};
MeshingState& myiState();

bool myiGetQuietFlag();
void myiSetQuietFlag(bool quiet);

// Appends a meshing polygon of the points (closed: the first point is repeated at the end).
MeshingPolygon& myiNewPoly(bool open, const std::vector<Point3d>& points);
// The loops, interior features and refine hexagons of the polygon; a mesh type other than 9 is
// given to every polygon of the coverage. False after "Each polygon must have at least three points.".
bool myiSetUpMeshingPolygons(fpolyrec* polygon, int meshType, coveragerec* coverage);
// The polygon's meshing type into the module; for the sized types its size dataset is bound. False
// when a sized type has no dataset that can be interpolated: there are then no sizes to mesh by.
bool myiSetMeshType(fpolyrec* polygon);
void myiComputeBoundarySizes();
// The minimum and maximum of the bound size dataset, within the polygon's size limits when its first
// size-bound flag is set; both at least 1e-6 and the maximum at least the minimum.
void myiSetSizeLimitsFromDataset(const fpolyrec* polygon);
void myiComputeBounds();
double myiSizeAt(double x, double y);
// A node at every refine point and six triangles from it to its hexagon's string nodes.
void myiFillRefineHexagons(meshrec& mesh, int material);
// The loops, the size dataset and the polygon pointer go.
void myiFreeMeshingPolygons();
// Everything the module keeps back to its start, as when the project's data is deleted.
void myiResetMeshingState();

// Binds a scatter set's dataset (its current step's values at the set's points) as the sizes of types
// 4 and 5; without either nothing is bound.
void myiBindSizeValues(const scatterrec* set, functionrec* dataSet);
