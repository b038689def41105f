#pragma once
// Turning the entities of the CAD drawing into points in world coordinates, and with a coverage into
// feature arcs and points: block inserts are expanded, curves become points 0.01 radian apart, and
// entities of kinds that are not converted are counted.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "display/CadData.h"
#include "display/DxfDrawing.h"

class coveragerec;

// The kinds that are skipped, in the order of the report.
enum class dxUnconverted {
  Attdef, Attrib, Circle, Arc, Trace, Solid, Dimension, Viewport, Ellipse, Spline, Region, Solid3d, Body, Ray,
  Xline, Mtext, Leader, Tolerance, Mline, LwPolyline, Unknown, Count
};
using dxUnconvertedCounts = std::array<int, static_cast<std::size_t>(dxUnconverted::Count)>;
static_assert(std::tuple_size_v<dxUnconvertedCounts> == kCadUnconvertedKinds);

// One entity of an iteration: model space, or the records of one block from BLOCK to ENDBLK.
struct dxEntityRef {
  const std::string* type;
  const dxGroups* groups;
};
using dxEntityIteration = std::vector<dxEntityRef>;

// What a conversion works over: the drawing's blocks, the coverage (null: points only) and the counts.
struct dxConversion {
  const dxDrawing& drawing;
  coveragerec* coverage = nullptr;
  dxUnconvertedCounts& counts;
  int depth = 0;
};

// Appends the points of entity index of the iteration through the transform; a POLYLINE also takes
// its VERTEX entities, and index is left on the last entity used.
void dxiConvertEntity(std::vector<Point3d>& points, const dxEntityIteration& iteration, std::size_t& index,
                      double transform[16], dxConversion& conversion);
// The rows x columns copies of the named block; the number of points in the list afterwards.
std::size_t dxiExpandBlock(std::vector<Point3d>& points, const std::string& block, double transform[16], int rows,
                           int columns, double columnSpacing, double rowSpacing, dxConversion& conversion);
// The points of a lightweight polyline, its bulges followed, at its elevation.
void dxiConvertLwPolyline(std::vector<Point3d>& points, const dxGroups& groups);
// The object coordinate system of an extrusion direction: rows Ax, Ay, N.
void dxiArbitraryAxis(const Point3d& normal, double out[16]);

// The model-space entities, paper space left out.
dxEntityIteration dxiModelSpace(const dxDrawing& drawing);
// All points of the layer's entities (identity transform, no coverage).
void dxiConvertLayer(std::vector<Point3d>& points, const std::string& layer, dxConversion& conversion);
// Every entity of the layer (of every layer with all) into the conversion's coverage.
void dxiConvertLayerToCoverage(const std::string& layer, bool all, dxConversion& conversion);
// The report's text; empty when nothing was skipped.
std::string dxiUnconvertedReport(const dxUnconvertedCounts& counts);
// Shows the report when anything was skipped.
void dxiReportUnconverted(const dxUnconvertedCounts& counts);
