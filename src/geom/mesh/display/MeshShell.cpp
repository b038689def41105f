/*
 * Builds the line segments that outline the sharp edges of the 3D mesh's boundary. forFeatureEdges
 * runs twice over the same faces: the first pass counts the edges, marks their end nodes and
 * detects an open boundary, the second writes the segments. Between the passes the marked nodes
 * become shell points. The passes share BD_MARK on the faces: the first leaves every face marked,
 * and the second relies on that and clears the marks as it goes.
 */
#include "geom/mesh/display/MeshShell.h"

#include <new>
#include <vector>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int kSegment = 4;

// The cast checks nothing: the link has to hold a bdnoderec or null, and the caller tests for
// null.
bdnoderec* boundaryNodeOf(const noderec* node) { return static_cast<bdnoderec*>(node->boundaryLink); }

// Calls edge(face, start node, end node) for every feature edge, each once, skipping the edges whose
// other face still carries the visited mark; false when a face has no neighbour across an edge.
template <class Edge>
bool forFeatureEdges(bdfacerec* faces, double featureAngle, bool clearAfter, Edge edge) {
  for (bdfacerec* s = faces; s; s = s->next) {
    // Marking on entry lets the face visited first report a shared edge. With clearAfter all faces
    // start out marked, so the face visited last reports it. For face A followed by B, the first
    // pass reports their edge from A and the second from B.
    if (!clearAfter) s->flags |= BD_MARK;
    const int n = elNumFaceNodes(s->element, s->face);
    for (int j = 0; j < n; ++j) {
      const bdfacerec* p = bdGetNeighborBoundaryFace(s, j);
      if (!p) return false;
      if (p != s && (p->flags & BD_MARK)) continue;
      if (bdBoundaryFaceAngle(s, p) > featureAngle)
        edge(elGetFaceNode(s->element, s->face, j), elGetFaceNode(s->element, s->face, (j + 1) % n));
    }
    if (clearAfter) s->flags &= ~BD_MARK;
  }
  return true;
}

}  // namespace

void bdBuildMeshshellTrilist() {
  meshrec& mesh = me3DMesh();
  if (!mesh.boundaryFaces) return;
  soFreeTriList(mesh.shell);
  mesh.shell = soInitTriList();
  if (!mesh.shell) return;
  for (bdnoderec* n = mesh.boundaryNodes; n; n = n->next) n->flags &= ~BD_MARK;
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) f->flags &= ~BD_MARK;
  // Converted to radians for the comparison with bdBoundaryFaceAngle: 30 degrees gives about
  // 0.524.
  const double featureAngle = mdGet3DMeshDispOpts().shellFeatureAngle * 3.141592653589793 / 180.0;
  int edges = 0;
  const bool closed = forFeatureEdges(mesh.boundaryFaces, featureAngle, false, [&](noderec* a, noderec* b) {
    ++edges;
    for (noderec* end : {a, b})
      if (bdnoderec* corner = boundaryNodeOf(end)) corner->flags |= BD_MARK;
  });
  if (!closed) {
    utMessage(MSG_ERROR, "Error building mesh shell.");
    return soFreeTriList(mesh.shell);
  }
  trilistrec& shell = *mesh.shell;
  try {
    int largest = mesh.nodes.maxNodeId;
    // The table is indexed by node id, so it is sized by the largest id and not by the node count:
    // ids 1, 2 and 9 need ten entries.
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) largest = std::max(largest, n->id);
    std::vector<int> pointOf(static_cast<std::size_t>(largest + 1), -1);
    for (const bdnoderec* n = mesh.boundaryNodes; n; n = n->next) {
      // Only the ends of feature edges become shell points; other ids keep -1 in the table.
      if (!(n->flags & BD_MARK)) continue;
      pointOf[static_cast<std::size_t>(n->node->id)] = static_cast<int>(shell.points.size());
      shell.points.push_back({n->node->x, n->node->y, n->node->z});
    }
    shell.triangles.reserve(static_cast<std::size_t>(edges));
    forFeatureEdges(mesh.boundaryFaces, featureAngle, true, [&](noderec* a, noderec* b) {
      const int start = pointOf[static_cast<std::size_t>(a->id)], end = pointOf[static_cast<std::size_t>(b->id)];
      trianglerec segment;
      // The third corner repeats the start, so the triangle has just two distinct points and
      // stands for a line.
      elInitTriangle(&segment, start, end, start, kSegment);
      shell.triangles.push_back(segment);
    });
    shell.normals.push_back({0, 0, 1});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bdBuildMeshshellTrilist");
    return soFreeTriList(mesh.shell);
  }
  shell.numTriangles = static_cast<int>(shell.triangles.size());
  shell.numPoints = static_cast<int>(shell.points.size());
  shell.numNormals = 1;
  soComputeTriListExtents(&shell);
  // Reached only after a complete build; the early returns above leave the flag as it was.
  mesh.shellListCurrent = true;
}
