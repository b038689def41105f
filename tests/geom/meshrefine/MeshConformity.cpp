/*
 * Checks a mesh from its element and node records and reports what is wrong as lines of text.
 * Faces are matched by their node sets, places by coordinates rounded to text, and shape by the
 * signed volumes of cones from an element's centroid. conformityFaults combines these checks and
 * needs the hull planes from boxHull or elementHull to tell an outer face from an unmatched inner
 * one. linkFaults is separate and looks at the node-element links alone. Nothing here changes the
 * mesh.
 */
#include "geom/meshrefine/MeshConformity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/NodeGeometry.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// Serves both as a distance from a hull plane, which is why the normals must have unit length, and
// as the volume an element must exceed.
constexpr double kTolerance = 1e-9;

double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3d mean(const std::vector<Point3d>& points) {
  Point3d sum;
  for (const Point3d& p : points) sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
  const double n = static_cast<double>(points.size());
  return {sum.x / n, sum.y / n, sum.z / n};
}

// Points that round to the same six decimals share a key, so nodes can be compared by place
// whatever their ids. Adding 0.0 turns a negative zero into zero; otherwise the two would print
// differently.
std::string keyOf(const Point3d& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.6f %.6f %.6f)", p.x + 0.0, p.y + 0.0, p.z + 0.0);
  return text;
}

std::vector<int> faceCorners(const elementrec* e, int face) {
  const int* table = elFaceNodeTable(e->numNodes, face);
  std::vector<int> corners;
  // A triangular face ends its table row early with kNoFaceCorner, so the result has three or four
  // corners.
  for (int i = 0; i < 4 && table[i] != kNoFaceCorner; ++i) corners.push_back(table[i]);
  return corners;
}

std::vector<Point3d> facePoints(const elementrec* e, int face) {
  std::vector<Point3d> points;
  for (int c : faceCorners(e, face)) points.push_back(elNodePoint(e->nodes[static_cast<std::size_t>(c)]));
  return points;
}

bool onPlane(const std::vector<Point3d>& points, const HullPlane& plane) {
  for (const Point3d& p : points)
    if (std::fabs(dot(elMinus(p, plane.point), plane.normal)) > kTolerance) return false;
  return true;
}

// Each element face's node set, with the faces that have it.
std::map<std::vector<const noderec*>, std::vector<std::pair<const elementrec*, int>>> facesByNodes(
    const meshrec& mesh) {
  std::map<std::vector<const noderec*>, std::vector<std::pair<const elementrec*, int>>> faces;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    for (int f = 0; f < elNumFaces(e); ++f) {
      std::vector<const noderec*> nodes;
      for (int c : faceCorners(e, f)) nodes.push_back(e->nodes[static_cast<std::size_t>(c)]);
      // Neighbours list a common face in different corner orders; sorting the pointers gives both
      // the same key. A quadrilateral against two triangles gives three different keys, and so
      // three unmatched faces.
      std::sort(nodes.begin(), nodes.end());
      faces[nodes].push_back({e, f});
    }
  }
  return faces;
}

void checkFaces(const meshrec& mesh, const std::vector<HullPlane>& hull, std::vector<std::string>& faults) {
  for (const auto& [nodes, users] : facesByNodes(mesh)) {
    const std::vector<Point3d> points = facePoints(users[0].first, users[0].second);
    if (users.size() > 2) faults.push_back("face shared by more than two elements at " + keyOf(mean(points)));
    // Two users are a proper match. A face with one user has to lie wholly in one hull plane.
    if (users.size() != 1) continue;
    const bool onHull = std::any_of(hull.begin(), hull.end(), [&](const HullPlane& p) { return onPlane(points, p); });
    if (!onHull) faults.push_back("unmatched face inside the mesh at " + keyOf(mean(points)));
  }
}

void checkNodes(const meshrec& mesh, std::vector<std::string>& faults) {
  std::map<std::string, int> places;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) ++places[keyOf(elNodePoint(n))];
  for (const auto& [place, count] : places)
    if (count > 1) faults.push_back("two nodes at " + place);
  // A hanging node sits at the midpoint of an edge or the centre of a quadrilateral face.
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    for (int f = 0; f < elNumFaces(e); ++f) {
      const std::vector<Point3d> points = facePoints(e, f);
      for (std::size_t i = 0; i < points.size(); ++i) {
        // For the edge (0, 0, 0) to (1, 0, 0) this looks up (0.500000 0.000000 0.000000). An edge
        // belongs to several faces, so one hanging node can be reported more than once.
        const std::string mid = keyOf(mean({points[i], points[(i + 1) % points.size()]}));
        if (places.count(mid)) faults.push_back("hanging node at " + mid);
      }
      if (points.size() == 4 && places.count(keyOf(mean(points))))
        faults.push_back("hanging node at " + keyOf(mean(points)));
    }
  }
}

}  // namespace

std::vector<HullPlane> boxHull(const Point3d& low, const Point3d& high) {
  // The sign of a normal does not matter, as onPlane takes the absolute distance; the planes
  // through high can therefore point the same way as those through low.
  return {{low, {1, 0, 0}},  {low, {0, 1, 0}},  {low, {0, 0, 1}},
          {high, {1, 0, 0}}, {high, {0, 1, 0}}, {high, {0, 0, 1}}};
}

std::vector<HullPlane> elementHull(const elementrec* element) {
  std::vector<HullPlane> planes;
  for (int f = 0; f < elNumFaces(element); ++f) {
    const std::vector<Point3d> p = facePoints(element, f);
    Point3d n = elCross(elMinus(p[1], p[0]), elMinus(p[2], p[0]));
    // The first three corners of a face must not lie on one line, since the length is a divisor
    // below.
    const double length = std::sqrt(dot(n, n));
    planes.push_back({p[0], {n.x / length, n.y / length, n.z / length}});
  }
  return planes;
}

// Adds up the tetrahedra from the centroid to each face triangle, a sixth of a triple product
// each, positive when the face is ordered outward. A unit cube has 6 faces of 4 triangles, each of
// area 1/4 at height 1/2: 24 parts of 1/24 make 1.
double signedVolume(const elementrec* element, double* smallestPart) {
  std::vector<Point3d> corners;
  for (const noderec* n : element->nodes) corners.push_back(elNodePoint(n));
  const Point3d centre = mean(corners);
  double volume = 0.0, smallest = 1e300;
  for (int f = 0; f < elNumFaces(element); ++f) {
    std::vector<Point3d> p = facePoints(element, f);
    std::vector<std::array<Point3d, 3>> triangles;
    if (p.size() == 3) {
      triangles.push_back({p[0], p[1], p[2]});
    } else {
      // Splitting at the centre favours neither diagonal, so two elements sharing a warped face
      // bound the same surface and their volumes still add up.
      const Point3d middle = mean(p);
      for (std::size_t i = 0; i < 4; ++i) triangles.push_back({p[i], p[(i + 1) % 4], middle});
    }
    for (const auto& t : triangles) {
      const double part = dot(elMinus(t[0], centre), elCross(elMinus(t[1], centre), elMinus(t[2], centre))) / 6.0;
      volume += part;
      // Kept apart from the sum, because one inverted part can hide in a total that is still
      // positive.
      smallest = std::min(smallest, part);
    }
  }
  if (smallestPart) *smallestPart = smallest;
  return volume;
}

double meshVolume(const meshrec& mesh) {
  double volume = 0.0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) volume += signedVolume(e);
  return volume;
}

std::vector<std::string> linkFaults(const meshrec& mesh) {
  std::vector<std::string> faults;
  // Gathered before the links are walked, so a link can be judged by its pointer value alone.
  std::set<const elementrec*> live;
  std::size_t corners = 0, links = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) live.insert(e), corners += e->nodes.size();
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    for (const elementlinkrec* use = n->elementUses; use; use = use->next, ++links) {
      // A link to a deleted element is compared, never followed.
      if (!live.count(use->element))
        faults.push_back("node " + std::to_string(n->id) + " lists an element not in the mesh");
      else if (use->element->nodes[static_cast<std::size_t>(elLinkSlot(use->element, use))] != n)
        faults.push_back("node " + std::to_string(n->id) + " holds another node's link of element " +
                         std::to_string(use->element->id));
    }
  // Catches a missing link, which the loop above cannot see: a lone hexahedron with seven correct
  // links gives 7 links for 8 corners.
  if (links != corners)
    faults.push_back(std::to_string(links) + " links for " + std::to_string(corners) + " element corners");
  return faults;
}

std::vector<std::string> conformityFaults(const meshrec& mesh, const std::vector<HullPlane>& hull) {
  std::vector<std::string> faults;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    double smallest = 0.0;
    if (signedVolume(e, &smallest) <= kTolerance || smallest <= 0.0)
      faults.push_back("element " + std::to_string(e->id) + " of " + std::to_string(e->numNodes) +
                       " nodes is flat or inverted near " + keyOf(e->centroid));
  }
  checkFaces(mesh, hull, faults);
  checkNodes(mesh, faults);
  return faults;
}

Facet facetOf(const std::vector<Point3d>& corners) {
  Facet facet;
  for (const Point3d& p : corners) facet.push_back(keyOf(p));
  // Makes the corner order irrelevant, so a facet written down in a test equals the one found in
  // the mesh.
  std::sort(facet.begin(), facet.end());
  return facet;
}

std::vector<Facet> hullFacetsOn(const meshrec& mesh, const HullPlane& plane) {
  std::vector<Facet> facets;
  for (const auto& [nodes, users] : facesByNodes(mesh)) {
    if (users.size() != 1) continue;
    const std::vector<Point3d> points = facePoints(users[0].first, users[0].second);
    if (onPlane(points, plane)) facets.push_back(facetOf(points));
  }
  // The map is ordered by node addresses, which can differ from mesh to mesh; sorting by text
  // makes two results comparable.
  std::sort(facets.begin(), facets.end());
  return facets;
}
