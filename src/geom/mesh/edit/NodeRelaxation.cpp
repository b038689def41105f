/*
 * Smooths a 2D mesh by moving its free interior nodes, pass after pass, towards a better place
 * among their elements. A run marks the elements taking part, derives the node marks from them,
 * and then each pass moves the nodes whose mark is 1. Every move is tried in place: the new
 * position comes from the area or the angle rule, z is read from the surface if asked, midside
 * nodes follow, and the whole move is undone if an element folds. Centroids are recomputed and the
 * mesh redrawn when the passes are over.
 */
#include "geom/mesh/edit/NodeRelaxation.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/shell/CurrentModule.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/Questions.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshNodeNeighbors.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The progress display spans the passes of one run: pass 1 begins it, the last pass ends it.
EProgress passProgress;
bool passProgressShown = true;

// Signed: positive when a, b, c run counter-clockwise, negative when clockwise.
double triangleArea(double ax, double ay, double bx, double by, double cx, double cy) {
  return ((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2.0;
}

// The z of the plane through a triangle of nodes at (x, y), or false when (x, y) lies outside it.
bool zInTriangle(const noderec* a, const noderec* b, const noderec* c, double x, double y, double& z) {
  const double whole = triangleArea(a->x, a->y, b->x, b->y, c->x, c->y);
  if (std::fabs(whole) < 1e-300) return false;
  // Each weight is the area opposite a corner over the whole, so the sign of the orientation
  // cancels. In the triangle (0,0), (1,0), (0,1) the point (0.25, 0.25) gets 0.5, 0.25 and 0.25;
  // with corner heights 10, 20 and 30 its z is 17.5.
  const double u = triangleArea(x, y, b->x, b->y, c->x, c->y) / whole;
  const double v = triangleArea(a->x, a->y, x, y, c->x, c->y) / whole;
  const double w = 1.0 - u - v;
  // A point on a side may get a weight just below zero from rounding and still has to count as
  // inside.
  constexpr double slack = -1e-12;
  if (u < slack || v < slack || w < slack) return false;
  z = u * a->z + v * b->z + w * c->z;
  return true;
}

// A fan from the first corner covers a convex element: enough for the triangles and quadrilaterals
// that relaxation keeps convex.
bool zInElement(const elementrec* element, double x, double y, double& z) {
  const int corners = elNumCorners(element);
  const int first = 0;
  int k = elNextCorner(element, first);
  // A quadrilateral with corners 0, 1, 2, 3 is tried as 0-1-2 and then 0-2-3; a triangle takes one
  // step.
  for (int step = 1; step + 1 < corners; ++step) {
    const int next = elNextCorner(element, k);
    if (zInTriangle(element->nodes[first], element->nodes[k], element->nodes[next], x, y, z)) return true;
    k = next;
  }
  return false;
}

// Tests the elements at the node's present coordinates, so it is called after the move and the
// caller puts the node back.
bool moveFoldsAnElement(const noderec* node) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next)
    if (elIsIllFormed(use->element) || elQuadNotConvex(use->element)) return true;
  return false;
}

bool anyElementSelected(const elementlisttype& elements) {
  for (const elementrec* e = elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) return true;
  return false;
}

// A midside node of a quadratic element and its place before its corner moved.
struct KeptMidside {
  noderec* node;
  Point3d at;
  float value;
};

// The midside nodes of the node's sides go to the middle of those sides, as after a drag; what they
// were is returned so that an undone move can put them back.
std::vector<KeptMidside> followWithMidsides(const noderec* node, bool activeIsElevation) {
  std::vector<KeptMidside> kept;
  bool quadratic = false;
  for (const elementlinkrec* use = node->elementUses; use && !quadratic; use = use->next)
    quadratic = !elIsLinear2D(use->element);
  if (!quadratic) return kept;
  meNeighborList neighbours;
  meiCollectNeighborNodes(node, neighbours);
  // Positions and values are copied before the update below overwrites them.
  for (const meNeighborNode& n : neighbours)
    if (n.midside) kept.push_back({n.midside, {n.midside->x, n.midside->y, n.midside->z}, n.midside->value});
  if (!kept.empty()) meiUpdateMidsideNodes(node, neighbours, activeIsElevation);
  return kept;
}

int relaxCode(const noderec* node, bool preserveMaterials) {
  // Midside nodes follow their corners.
  if (!node->elementUses || (node->flags & NODE_MIDSIDE) || elIsBoundaryNode(node)) return 0;
  std::set<int> materials;
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    // One element outside the marked set holds the node still, so the elements that were not
    // chosen keep their shape.
    if (!use->element->mark) return 0;
    materials.insert(use->element->material);
  }
  // With materials preserved, a node between two materials stays, because moving it would shift
  // their common border.
  return preserveMaterials && materials.size() > 1 ? 0 : 1;
}

}  // namespace

void paSetPassProgress(bool shown) { passProgressShown = shown; }

bool paAreaWeightedCentroid(const noderec* node, double& x, double& y) {
  double sum = 0.0, sx = 0.0, sy = 0.0;
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    const double w = elComputeArea2D(e);
    // Elements of area 1 and 3 with centroids at x = 0 and x = 4 give x = 12 / 4 = 3: the larger
    // element pulls harder.
    sum += w;
    sx += w * e->centroid.x;
    sy += w * e->centroid.y;
  }
  if (!node->elementUses || sum < 1e-6) return false;
  x = sx / sum;
  y = sy / sum;
  return true;
}

// With n elements around the node, each should take an angle of 2 pi / n there. For each element
// the points that see the side between the two neighbouring corners under that angle lie on a
// circular arc; the point of that circle nearest the node is taken, and the mean of these points
// is the result.
bool paAngleRulePosition(const noderec* node, double& x, double& y) {
  int n = 0;
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) ++n;
  if (n == 0) return false;
  const double theta = kPi / n;
  double sx = 0.0, sy = 0.0;
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    const int at = elGetNodeIndex(e, node);
    const noderec* p = e->nodes[elNextCorner(e, at)];
    const noderec* q = e->nodes[elPrevCorner(e, at)];
    const double length = std::hypot(p->x - q->x, p->y - q->y);
    if (length <= 0.0) {
      // The two neighbours coincide and define no circle, so this element votes for the present
      // position; the sum is still divided by n.
      sx += node->x, sy += node->y;
      continue;
    }
    const double mx = (p->x + q->x) / 2.0, my = (p->y + q->y) / 2.0;
    const double ex = (p->x - q->x) / length, ey = (p->y - q->y) / length;
    // h is the height and half the leg of the isosceles triangle with the wanted apex angle, and
    // radius is that of its circumscribed circle. For n = 4 and a side of length 2, h is 1, half
    // is 1.414 and radius is 1, which puts the centre on the middle of the side.
    const double h = (length / 2.0) * std::cos(theta) / std::sin(theta);
    const double half = (length / 2.0) / std::sin(theta);
    const double radius = half * half / (2.0 * h);
    const double nx = ey, ny = -ex;
    const double plus = std::hypot(mx + h * nx - node->x, my + h * ny - node->y);
    const double minus = std::hypot(mx - h * nx - node->x, my - h * ny - node->y);
    // The apex can lie on either side of the line p-q; the one nearer the node is used.
    const double sign = plus < minus ? 1.0 : -1.0;
    const double zx = mx + sign * (h - radius) * nx, zy = my + sign * (h - radius) * ny;
    const double d = std::hypot(node->x - zx, node->y - zy);
    // From the very centre all points of the circle are equally near, so the one in the +x
    // direction is taken.
    if (d <= 0.0) {
      sx += zx + radius, sy += zy;
      continue;
    }
    sx += zx + radius * (node->x - zx) / d;
    sy += zy + radius * (node->y - zy) / d;
  }
  x = sx / n;
  y = sy / n;
  return true;
}

// On failure the point's z is left as it was.
bool paInterpolateNewZ(Point3d& point, const noderec* node) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next)
    if (zInElement(use->element, point.x, point.y, point.z)) return true;
  return false;
}

void paReinterpolateFreeNodeZ(meshrec& mesh) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (n->mark != 1) continue;
    Point3d at{n->x, n->y, n->z};
    if (paInterpolateNewZ(at, n)) n->z = at.z;
  }
}

bool paRelaxPass(bool interpolateZ, int rule, elementlisttype& /*elements: the mesh's own*/, meshrec& mesh, int pass,
                 int passCount) {
  if (rule == 1 || rule == 3) rule = PA_RULE_AREA_CENTROID;
  std::string text = "Relaxing the nodes...";
  if (passCount >= 2) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "Relaxing the nodes. Press the Escape key to quit before all iterations are completed. (Iteration "
                  "%d of %d) ",
                  pass, passCount);
    text = buffer;
  }
  if (passProgressShown) userInterface().setStatusBarMessage(text, 1);
  EProgress& progress = passProgress;
  if (pass == 1 && passProgressShown) {
    progress.End();
    progress.Begin(text.c_str(), 0.0);
  } else if (passProgressShown) {
    // The display's text names the pass it counts.
    progress.SetMessage(text.c_str());
  }
  const int count = mesh.nodes.numNodes;
  // Spaces out the progress updates: 1000 nodes and 5 passes give 50. The lower bound of 1 keeps
  // the remainder below from dividing by zero in small meshes.
  const int stride = std::max(1, static_cast<int>(count / 100.0 * passCount));
  const bool activeIsElevation = meActiveIsElevation(mesh);
  int v = 0;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get(), ++v) {
    if (n->mark == 1) {
      const Point3d kept{n->x, n->y, n->z};
      double x = 0.0, y = 0.0;
      const bool moved =
          rule == PA_RULE_ANGLE ? paAngleRulePosition(n, x, y) : paAreaWeightedCentroid(n, x, y);
      Point3d target{x, y, n->z};
      // The z is looked up before the node moves, while its elements still describe the old
      // surface. A target outside all of them cancels the move. Nodes move at once, so later nodes
      // in the pass already see the new positions.
      if (moved && (!interpolateZ || paInterpolateNewZ(target, n))) {
        n->x = target.x, n->y = target.y, n->z = target.z;
        const std::vector<KeptMidside> midsides = followWithMidsides(n, activeIsElevation);
        if (moveFoldsAnElement(n)) {
          n->x = kept.x, n->y = kept.y, n->z = kept.z;
          // The midside nodes go back together with their corner, their values included.
          for (const KeptMidside& m : midsides)
            m.node->x = m.at.x, m.node->y = m.at.y, m.node->z = m.at.z, m.node->value = m.value;
        }
      }
    }
    // Tested after each node, movable or not; the moves already made are kept.
    if (ouEscapePressed()) {
      progress.End();
      return true;
    }
    if (passProgressShown && count > 0 && (pass * (v + 1)) % stride == 0)
      progress.Update(static_cast<double>(pass) * (v + 1) / (static_cast<double>(passCount) * count));
  }
  if (pass >= passCount) progress.End();
  return false;
}

void paRelaxElements(bool interpolateZ, int rule, elementlisttype& elements, meshrec& mesh, int iterations,
                     bool preserveMaterials) {
  if (!elements.head) {
    utMessage(MSG_WARNING, "No elements to relax!");
    return;
  }
  if (anyElementSelected(elements)) {
    for (elementrec* e = elements.head; e; e = e->next) e->mark = (e->flags & ELEMENT_SELECTED) ? 1 : 0;
  } else {
    bool yes = false;
    utAskYesNoBool(MSG_QUESTION, "No elements are selected. Do you want to relax the entire mesh?", &yes, nullptr);
    // Declining leaves the mesh as it was, since no mark or position has been changed yet.
    if (!yes) return;
    userInterface().setStatusBarMessage("Marking the elements...", 1);
    for (elementrec* e = elements.head; e; e = e->next) e->mark = 1;
  }
  EWaitCursor busy;
  busy.Begin();
  userInterface().setStatusBarMessage("Marking the nodes...", 1);
  // This needs the element marks set above, and from here on the node marks alone decide what the
  // passes move.
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->mark = relaxCode(n, preserveMaterials);
  userInterface().setStatusBarMessage("Relaxing the nodes...", 1);
  for (int pass = 1; pass <= iterations; ++pass) {
    const bool stopped = paRelaxPass(interpolateZ, rule, elements, mesh, pass, iterations);
    // The key still held stops the last pass at once as well.
    if (stopped && pass < iterations) pass = iterations - 1;
  }
  fnRefreshActiveFunction(false, tnGetCurrentModule());
  elComputeAllCentroids(elements.head);
  drRequestRedraw(0);
  userInterface().clearStatusBarMessage();
}
