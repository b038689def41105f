#pragma once
// Polygons with holes (map polygons, solid faces) cut into triangles or outlined by the GLU
// tessellator. Rings are world points; what reaches OpenGL is in offset space (z magnified,
// rotation centre subtracted).
#include <array>
#include <deque>
#include <vector>

#include "base/geom/Point3d.h"

using drRing = std::vector<Point3d>;

struct drTessVertex {
  Point3d point;   // offset space
  Point3d normal;  // zero when the ring came without normals
};

// Receives the tessellator's output: begin with an OpenGL primitive type, vertices, end.
class drTessSink {
 public:
  virtual ~drTessSink() = default;
  virtual void begin(unsigned type) = 0;
  virtual void vertex(const drTessVertex& vertex) = 0;
  virtual void end() = 0;
};

// The layer's growing point list: points keep their addresses while the list grows, as the
// tessellator holds them until it ends. Appends one and returns the new element.
using drPointList = std::deque<std::array<double, 3>>;
double* drAddPoint3(drPointList& list, const double point[3]);

// Tessellates the outer ring and the holes in the horizontal plane at the outer ring's mean height,
// each vertex keeping its own height. Filled output is triangles only; outlines are one line loop
// per ring. Normals (optional, one per point) and holeNormals (optional; an empty entry for a hole
// without) go with the vertices. Returns false, with nothing sent, for fewer than 2 outer points.
bool drTessellateRings(const drRing& outer, const drRing* outerNormals, const std::vector<drRing>* holes,
                       const std::vector<drRing>* holeNormals, bool outlines, drTessSink& sink);

// Draws the polygon into the current OpenGL window, filled or as outlines; the value gives the
// colour-ramp texture coordinate while the colour texture is on. Returns 0.
int drPolygonWithHoles3D(const drRing& outer, const drRing* outerNormals, const std::vector<drRing>* holes,
                         const std::vector<drRing>* holeNormals, int filled, double value);
