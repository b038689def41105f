#pragma once
// Colour-filled contours. Surfaces are painted through a 1D colour texture: every vertex carries its
// value as texture coordinate and the texture holds the band colours over the value range. When
// the texture has too few texels for the thinnest contour interval, the bands are grouped into
// passes, each drawn with its own texture; polygons are then stored and drawn pass by pass.
// Otherwise (the common case) one texture covers everything and each polygon is drawn at once.
//
// Life of a fill: cnBeginColorFill per object, its elements through the entry points,
// cnDrawColorFill, then the caller turns blending and the texture off and restores the ramp.
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

class EContourOptions;

// Texture flags of a pass.
enum cnFillFlag { kFillCutBelow = 1, kFillCutAbove = 2, kFillTransparent = 4 };

// What the current contour options decide for a fill.
struct cnFillRequest {
  std::vector<double> values;  // the contour values in use
  // Ends of the filled range: the first and last specified values, the specified range, or the
  // time step's or data's range.
  double rangeLow = 0.0;
  double rangeHigh = 0.0;
  // The colour rule's range: a value's colour is the ramp's at its position between these.
  double colorLow = 0.0;
  double colorHigh = 1.0;
  bool cutAtRange = false;  // a specified range or specified values: "Fill Below"/"Fill Above" apply
  bool fillBelow = true;
  bool fillAbove = true;
  double transparency = 0.0;  // 0 opaque .. 1
};

// Up to four vertices (x, y, z, value); 2 for a line segment, 3 or 4 for a polygon.
struct cnFillPolygon {
  int count = 0;
  double vertices[4][4] = {};
  Point3d normals[4];
  bool hasNormals = false;
  int flag = 0;
};

struct cnFillBand {
  double start = 0.0;
  double end = 0.0;
  std::vector<int> polygons;  // fill store indices of the polygons reaching into the band
};

// The sorted values with both range ends, duplicates removed.
std::vector<double> cnGetFillBandValues(const std::vector<double>& values, double low, double high);
// Groups the band values into passes for a texture of textureSize texels, using the "Filled
// contour tolerance" preference; an empty band list means a single pass. Clears the fill store.
void cnBuildFillBands(const std::vector<double>& values, int textureSize);
// Same grouping with an explicit tolerance; returns the pass boundaries (empty: one pass).
std::vector<double> cnGroupFillBands(const std::vector<double>& values, int textureSize, double tolerance);
const std::vector<cnFillBand>& cnGetFillBands();
const std::vector<cnFillPolygon>& cnGetFillPolygons();

// What the contour options ask of a fill: their values in use, their range (first and last
// specified values, the specified range, or the time step's or data's range) for both the bands
// and the colours, "Fill Below"/"Fill Above" and the transparency.
cnFillRequest cnGetFillRequest(const EContourOptions& options);
// Prepares the fill of one object (textureSize: the drawing context's largest texture). Nothing is
// prepared with fewer than two band values or fewer than two texels.
void cnBeginColorFill(const cnFillRequest& request, int textureSize);
// The same for the current contour options and the drawing context's texture size.
void cnBeginColorFill();
bool cnIsColorFillPrepared();
// The count texels of a pass over [low, high] by the prepared request's colours; a cut side widens
// the range by a little more than one texel, returned in low and high.
std::vector<drColor> cnGetFillColors(int flags, int count, double& low, double& high);
// Stores the polygon (vertices: count x (x, y, z, value); normals: one per vertex or null) in the
// bands it overlaps, or draws it at once in a single pass. A count outside 2..4 is ignored.
void cnAddFillPolygon(int count, const double* vertices, const Point3d* normals, int flag);
void cnDrawColorFill();
// Loads the texture of a pass; std::out_of_range for an index outside the band list.
void cnDrawFillBand(int index);
// Frees the bands and the fill store; the full redraw calls it.
void cnFreeColorFill();
// Ends an object's fill: draws it unless Escape stopped it, frees it, turns transparency off, ends
// the colour texture and restores the colour ramp.
void cnEndColorFill(bool stopped);

// The element entry points: a fill pass puts the element into the fill; otherwise the installed
// line contourer contours it.
using cnTriangleLineContourer = void (*)(const Point3d corners[3], const double values[3]);
void cnSetTriangleLineContourer(cnTriangleLineContourer contourer);
void cnContourFillOrLineTriangle(const Point3d& p1, const Point3d& p2, const Point3d& p3, double value1,
                                 double value2, double value3, bool fillPass);
void cnContourFillOrLineTriangleFloat(const Point3d& p1, const Point3d& p2, const Point3d& p3, float value1,
                                      float value2, float value3, bool fillPass);
// A 2D mesh element by its boundary nodes in order (3, 4, 6 or 8): triangles of two consecutive
// nodes and the centre, whose value is the nodes' mean or the given element-centre value.
void cnContourMeshElement(int nodeCount, const Point3d* nodes, const double* values, const double* centreValue,
                          bool fillPass);
