#pragma once
// What a refined 3D mesh must be, checked from its records alone: every face on the hull or shared by
// exactly two elements with the same nodes, no node lying on an edge or a quadrilateral face that it
// is not a corner of, no two nodes at one place, every element of positive volume.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct elementrec;
struct meshrec;

// A plane of the hull: a point on it and its normal.
struct HullPlane {
  Point3d point, normal;
};

// The hull planes of an axis-aligned box, and of one element's faces.
std::vector<HullPlane> boxHull(const Point3d& low, const Point3d& high);
std::vector<HullPlane> elementHull(const elementrec* element);

// Volume from the element's outward faces (each quadrilateral split at its centre); negative when
// inverted. smallestPart receives the least of its cones from the centroid over a face triangle.
double signedVolume(const elementrec* element, double* smallestPart = nullptr);
double meshVolume(const meshrec& mesh);

// One line per fault, empty for a conforming mesh.
std::vector<std::string> conformityFaults(const meshrec& mesh, const std::vector<HullPlane>& hull);

// One line per fault of the node-element links (of a 2D or 3D mesh): every link names an element of
// the mesh and the slot of the node whose list holds it, and there is one link per element corner.
std::vector<std::string> linkFaults(const meshrec& mesh);

// The pieces of the element surface, as sorted corner lists of rounded coordinates, lying in one plane.
using Facet = std::vector<std::string>;
std::vector<Facet> hullFacetsOn(const meshrec& mesh, const HullPlane& plane);
Facet facetOf(const std::vector<Point3d>& corners);
