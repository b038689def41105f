/*
 * Finds the element faces standing along an arc in three steps: collect the mesh nodes on the arc,
 * pick faces with enough corners among them, then keep those whose element lies on the arc's left.
 * The last step leaves one of the two elements that share an interior face.
 */
#include "models/wash123d/maptowash/WashArcSideFaces.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "data/NodeList.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/PointLists.h"
#include "models/femwater/meshlookups/FeatureShapes.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"

namespace {

Point3d planCentre(const elementrec* element) {
  Point3d centre{0.0, 0.0, 0.0};
  for (int k = 0; k < element->numNodes; ++k) centre.x += element->nodes[k]->x, centre.y += element->nodes[k]->y;
  if (element->numNodes > 0) centre.x /= element->numNodes, centre.y /= element->numNodes;
  return centre;
}

}  // namespace

void fmWash3DNodesOnArc(std::vector<noderec*>& nodes, const farcrec* arc) {
  // Must come first, as the extents test below reads the tolerance set here.
  fmComputeNodeTolerance();
  if (!arc) return;
  const FmArcPolyline line(arc);
  for (noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) {
    if (line.OutsideExtents(n->x, n->y, fmNodeTolerance())) continue;
    double fraction = 0.0;
    if (fmiNodeOnArc(arc, false, n, fraction, line, true)) nodes.push_back(n);
  }
}

void fmWashArcSideFaces(const farcrec* arc, std::vector<elementrec*>& elements, std::vector<int>& faces) {
  std::vector<noderec*> nodes;
  fmWash3DNodesOnArc(nodes, arc);
  const std::set<const noderec*> onArc(nodes.begin(), nodes.end());
  // Keyed by element id, so a face reached from several of its nodes counts once; if two faces of
  // an element qualify, the last one recorded stays.
  std::map<int, std::pair<elementrec*, int>> faceByElement;
  for (const noderec* n : nodes)
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
      elementrec* e = use->element;
      if (!e) continue;
      for (int f = 0; f < elNumFaces(e); ++f) {
        int corners = 0;
        for (int k = 0; k < elNumFaceNodes(e, f); ++k) corners += onArc.count(elGetFaceNode(e, f, k)) ? 1 : 0;
        // A triangular face needs all its corners on the arc, a four-cornered one may miss one.
        if (corners >= 3) faceByElement[e->id] = {e, f};
      }
    }
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  for (const auto& [id, recorded] : faceByElement)
    if (fmWashElementLeftOfArc(recorded.second, points, recorded.first)) {
      elements.push_back(recorded.first);
      faces.push_back(recorded.second);
    }
}

bool fmWashElementLeftOfArc(int face, const std::vector<Point3d>& arcPoints, const elementrec* element) {
  if (!element) return false;
  double c[2] = {0.0, 0.0};
  faComputeFaceCenterXY(element, face, c);
  for (std::size_t i = 0; i + 1 < arcPoints.size(); ++i) {
    const Point3d& p = arcPoints[i];
    const Point3d& q = arcPoints[i + 1];
    // The distance is to the segment's endless line, so the first collinear segment decides even
    // if the face lies beyond its ends.
    if (std::fabs(gmSignedDistanceToLine(p, q, c[0], c[1], gmTolerance)) > gmTolerance) continue;
    // A point to the left of the segment's middle: p = (0,0) and q = (4,0) give m = (2,4). The
    // element passes if its centre is strictly on that side.
    const Point3d m{(p.x + q.x) / 2.0 - (q.y - p.y), (p.y + q.y) / 2.0 + (q.x - p.x), 0.0};
    const Point3d centre = planCentre(element);
    return gmPointStrictlyOnSideOfLine(p, q, m, centre.x, centre.y, gmTolerance);
  }
  // No segment to judge by: the face is not taken.
  return false;
}
