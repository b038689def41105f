/*
 * Fills three- and four-sided feature polygons with elements and lays arcs across four-sided ones.
 * The boundary is first walked into sides of feature points; the sides are then checked, turned
 * counter-clockwise and put in a fixed layout that the later formulas index directly. Triangular
 * patches are built here row by row from side 0 to the opposite corner, while rectangular ones
 * hand copies of their side points to paBuildRectPatchElements. The split arc uses the same
 * rectangle layout but evaluates the patch along a single line.
 */
#include "map/meshgen/FeaturePatches.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/edit/ArcCreation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PatchMeshing.h"
#include "map/meshgen/RectPatchElements.h"

namespace {

using PointSide = std::vector<fpointrec*>;

void warnPolygon(const char* text, const fpolyrec* polygon) {
  utMessage(MSG_WARNING, std::string(text) + " " + std::to_string(polygon->id));
}

constexpr const char* kNotClosed = "Boundary Curves don't close. Cannot create patch from polygon number";
constexpr const char* kNotConvex = "All patch corners must be convex. Cannot create patch from polygon number";

// The z of (p - c) x (q - c).
double turn(const fpointrec* c, const fpointrec* p, const fpointrec* q) {
  // Positive when q lies counter-clockwise of p as seen from c: c (0,0), p (1,0), q (0,1) gives 1
  // * 1 - 0 * 0 = 1, and swapping p and q gives -1. Zero means the three points are in line.
  return (p->x - c->x) * (q->y - c->y) - (p->y - c->y) * (q->x - c->x);
}

bool oneSign(const std::vector<double>& values) {
  // A zero fits neither test, so a corner whose neighbours lie in line with it is refused just
  // like a mix of left and right turns.
  return std::all_of(values.begin(), values.end(), [](double v) { return v > 0.0; }) ||
         std::all_of(values.begin(), values.end(), [](double v) { return v < 0.0; });
}

// True means stop. The polygon is changed as well: its meshType drops to 0, so code that reads the
// property after the call sees another type than before.
bool corrupt(fpolyrec* polygon, int wanted) {
  if (meiCountPatchSides(polygon) == wanted) return false;
  char text[96];
  std::snprintf(text, sizeof text, "Polygon #%d is corrupt. Unable to patch.", polygon->id);
  utMessage(MSG_ERROR, text);
  polygon->props.meshType = 0;
  return true;
}

// next and prev need a side of at least two points, as a one-point side has neither index 1 nor
// size - 2; collapsed tests for that.
const fpointrec* next(const PointSide& s) { return s[1]; }
const fpointrec* prev(const PointSide& s) { return s[s.size() - 2]; }
bool collapsed(const PointSide& s) { return s.size() < 2; }

// The point next to the node on the arc (its first vertex from that end, else its far node).
const fpointrec* nextToNode(const farcrec* arc, const fpointrec* node) {
  if (arc->startNode == node) return arc->vertices ? arc->vertices->vertex : arc->endNode;
  const fvertexlink* last = arc->vertices;
  while (last && last->next) last = last->next;
  // Here the node is taken to be the arc's end node without a check, so callers must pass one of
  // the arc's two nodes.
  return last ? last->vertex : arc->startNode;
}

// With a node and no Degenerate Edge start, the walked cycle of sides turns so that side 0 is the
// side of the arc chosen at the node, running toward the node. Of the polygon's first two arcs at
// the node the first is chosen when the counter-clockwise angle from its neighbour point to the
// second's is at least a half turn.
void startAtNode(const fpolyrec* polygon, const fpointrec* node, std::vector<PointSide>& s) {
  std::vector<const farcrec*> arcs;
  for (const farcsiderec* side = polygon->outside; side && arcs.size() < 2; side = side->next)
    if (side->arc && (side->arc->startNode == node || side->arc->endNode == node)) arcs.push_back(side->arc);
  // Without two arcs at the node, or with a collapsed side among the four, the walk keeps the
  // start it came with.
  if (arcs.size() < 2 || std::any_of(s.begin(), s.end(), [](const PointSide& side) { return side.size() < 2; }))
    return;
  const fpointrec *p = nextToNode(arcs[0], node), *q = nextToNode(arcs[1], node);
  // The difference is brought into 0 to 2 pi. With the node at (0,0), p at (1,0) and q at (0,1)
  // the angle is pi/2 and q is chosen; with p and q exchanged it is 3/2 pi and p is chosen. Both
  // give the point (0,1), so the order of the arcs in the boundary list doesn't matter.
  double angle = std::atan2(q->y - node->y, q->x - node->x) - std::atan2(p->y - node->y, p->x - node->x);
  if (angle < 0.0) angle += 2.0 * M_PI;
  const fpointrec* towards = angle >= M_PI ? p : q;
  // The walk may run either way, so the pair (towards, node) is sought once as walked and once
  // reversed. If neither pass finds it, the second reversal has restored the original walk.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < s.size(); ++k)
      for (size_t i = 0; i + 1 < s[k].size(); ++i)
        if (s[k][i] == towards && s[k][i + 1] == node) {
          std::rotate(s.begin(), s.begin() + static_cast<long>(k), s.end());
          return;
        }
    // The cycle the other way round.
    std::reverse(s.begin(), s.end());
    // Turning the order of the sides alone would break the chain; with their points reversed too,
    // each side again starts where the one before it ends.
    for (PointSide& side : s) std::reverse(side.begin(), side.end());
  }
}

// Sides 0 A->B, 1 B->E, 2 D->E, 3 A->D, counter-clockwise; false after the warning. A node given
// chooses side 0 (startAtNode).
bool fpiCollectRectangleSides(fpolyrec* polygon, const fpointrec* node, std::vector<PointSide>& s) {
  s = mePatchSides(polygon, true, 5);
  if (s.size() != 4) {
    warnPolygon(kNotClosed, polygon);
    return false;
  }
  // This must come before sides 2 and 3 are reversed, because the search and the rotation rely on
  // sides that join head to tail.
  if (node) startAtNode(polygon, node, s);
  // The walk gives consecutive sides A->B, B->E, E->D, D->A.
  std::reverse(s[2].begin(), s[2].end());
  // Opposite sides now run the same way, so one fraction picks matching points on both.
  std::reverse(s[3].begin(), s[3].end());
  // A corner's neighbours; across a collapsed side they are taken on the side beyond it.
  const double atA = turn(s[0].front(), collapsed(s[0]) ? next(s[1]) : next(s[0]), collapsed(s[3]) ? next(s[2]) : next(s[3]));
  // The arguments at each corner are ordered so that a counter-clockwise polygon gives four
  // positive values. For A (0,0), B (1,0), E (1,1), D (0,1), corner B has neighbours E and A, and
  // (0,1) x (-1,0) = 1.
  const double atB = turn(s[0].back(), collapsed(s[1]) ? prev(s[2]) : next(s[1]), collapsed(s[0]) ? next(s[3]) : prev(s[0]));
  const double atD = turn(s[2].front(), collapsed(s[3]) ? next(s[0]) : prev(s[3]), collapsed(s[2]) ? prev(s[1]) : next(s[2]));
  const double atE = turn(s[2].back(), collapsed(s[2]) ? prev(s[3]) : prev(s[2]), collapsed(s[1]) ? prev(s[0]) : prev(s[1]));
  if (!oneSign({atA, atB, atD, atE})) {
    warnPolygon(kNotConvex, polygon);
    return false;
  }
  // The sides run clockwise. Reversing 0 and 2 and exchanging 1 and 3 mirrors the layout: B
  // becomes A and E becomes D, and the four sides connect as before. Side 0 stays the same stretch
  // of boundary, so a choice made by startAtNode survives.
  if (atA < 0.0) {
    std::reverse(s[0].begin(), s[0].end());
    std::reverse(s[2].begin(), s[2].end());
    std::swap(s[1], s[3]);
  }
  return true;
}

// The point at a fraction of the side's plan length.
Point3d atFraction(const std::vector<Point3d>& side, double fraction) {
  // Length is measured in plan, so z has no influence on where the point falls and is only
  // interpolated with it.
  double total = 0.0;
  for (size_t i = 1; i < side.size(); ++i) total += std::hypot(side[i].x - side[i - 1].x, side[i].y - side[i - 1].y);
  double reached = 0.0;
  const double wanted = fraction * total;
  for (size_t i = 1; i < side.size(); ++i) {
    const Point3d &a = side[i - 1], &b = side[i];
    const double step = std::hypot(b.x - a.x, b.y - a.y);
    // Steps of no length are passed over, which also keeps the division below from having a zero
    // divisor. For x = 0, 1, 4 and fraction 0.5, 2 is wanted; the second step starts at 1 with
    // length 3, so w = 1/3 and x = 2.
    if (step > 0.0 && reached + step >= wanted) {
      const double w = (wanted - reached) / step;
      return {a.x + w * (b.x - a.x), a.y + w * (b.y - a.y), a.z + w * (b.z - a.z)};
    }
    reached += step;
  }
  // Reached by a side without plan length, such as a collapsed one, and by a fraction above 1. The
  // side must hold at least one point.
  return side.back();
}

std::vector<Point3d> pointsOf(const PointSide& side) {
  std::vector<Point3d> points;
  for (const fpointrec* p : side) points.push_back({p->x, p->y, p->z});
  return points;
}

// Sides 0 P0->P1, 1 P1->P2, 2 P2->P0, counter-clockwise and of n segments each; false when not.
bool collectTriangleSides(fpolyrec* polygon, std::vector<PointSide>& s) {
  s = mePatchSides(polygon, false, 4);
  if (s.size() != 3) {
    warnPolygon(kNotClosed, polygon);
    return false;
  }
  const double at0 = turn(s[0].front(), next(s[0]), prev(s[2]));
  const double at1 = turn(s[1].front(), next(s[1]), prev(s[0]));
  const double at2 = turn(s[2].front(), next(s[2]), prev(s[1]));
  if (!oneSign({at0, at1, at2})) {
    warnPolygon(kNotConvex, polygon);
    return false;
  }
  // For a clockwise walk, exchanging sides 1 and 2 and reversing all three gives P1->P0, P0->P2,
  // P2->P1: still a closed chain, now counter-clockwise, with side 0 on the same boundary.
  if (at0 < 0.0) {
    std::swap(s[1], s[2]);
    for (PointSide& side : s) std::reverse(side.begin(), side.end());
  }
  // The rows pair points of the three sides by index, so unequal counts can't be meshed this way.
  return s[0].size() == s[1].size() && s[1].size() == s[2].size();
}

class TrianglePatch {
 public:
  // The sides are held by reference: the vector passed in must outlive the patch and stay
  // unchanged while it is used.
  TrianglePatch(const std::vector<PointSide>& s, meshrec& mesh)
      : s0_(s[0]), s1_(s[1]), s2_(s[2]), n_(static_cast<int>(s[0].size()) - 1), mesh_(mesh) {}

  // Row k has n - k + 1 nodes and the strip below it 2 * (n - k) + 1 triangles; for n = 3 that is
  // 5 + 3 + 1 = 9.
  bool Build() {
    std::vector<noderec*> previous;
    for (const fpointrec* p : s0_) previous.push_back(Node(p));
    for (int k = 1; k <= n_; ++k) {
      // The last row is the single corner P2. Row would put that node in twice, once from side 2
      // and once from side 1.
      std::vector<noderec*> row = k == n_ ? std::vector<noderec*>{Node(s1_[n_])} : Row(k);
      if (!Elements(previous, row, k)) return false;
      previous = row;
    }
    return true;
  }

  // Takes back the elements only; nodes made for them stay in the mesh. Each element is detached
  // from its nodes first, as they would otherwise still refer to a deleted element.
  void Discard() {
    for (elementrec* e : made_) {
      for (noderec* n : e->nodes) noRemoveElementFromNode(n, e);
      elDeleteElement(&mesh_.elements, &e);
    }
    made_.clear();
  }

 private:
  noderec* Node(const fpointrec* p) { return fpAddNodeIfNew(&mesh_.nodes, p->x, p->y, p->z); }

  std::vector<noderec*> Row(int k) {
    const int m = n_ - k;
    // Side 2 runs from P2 to P0, so its points are counted from the far end: row k starts at index
    // n - k and ends on side 1 at index k.
    std::vector<noderec*> row{Node(s2_[n_ - k])};
    const fpointrec *P0 = s0_[0], *P1 = s1_[0], *P2 = s2_[0];
    for (int j = 1; j <= m - 1; ++j) {
      // u, v and w are the shares of P1, P2 and P0 and add up to 1. Inner points have j >= 1, k >=
      // 1 and j + k < n, so no share reaches 1 and the divisors below stay above zero. For n = 4,
      // k = 1, j = 1 they are 0.25, 0.25 and 0.5.
      const double u = static_cast<double>(j) / n_, v = static_cast<double>(k) / n_, w = 1.0 - u - v;
      const auto at = [&](double fpointrec::*c) {
        // Three straight lines through the point, each joining two sides at a constant v, w or u,
        // are added, the flat corner triangle is taken off once and the rest halved. With
        // straight, evenly divided sides each line gives the flat point itself, so (3 - 1) / 2 of
        // it remains.
        return 0.5 * (u * s1_[k]->*c / (1 - v) + w * s2_[n_ - k]->*c / (1 - v) + u * s0_[j + k]->*c / (1 - w) +
                      v * s2_[n_ - j - k]->*c / (1 - w) + w * s0_[j]->*c / (1 - u) + v * s1_[n_ - j]->*c / (1 - u) -
                      w * P0->*c - u * P1->*c - v * P2->*c);
      };
      row.push_back(fpAddNodeIfNew(&mesh_.nodes, at(&fpointrec::x), at(&fpointrec::y), at(&fpointrec::z)));
    }
    row.push_back(Node(s1_[k]));
    return row;
  }

  bool Triangle(noderec* a, noderec* b, noderec* c, bool check) {
    elementrec* e = nullptr;
    elNewElement(&mesh_.elements, &e, mlGetDefaultMaterialId(), 3, -1);
    if (!e) return false;
    e->nodes[0] = a, e->nodes[1] = b, e->nodes[2] = c;
    elComputeCentroid(e);
    noAddElementToNodes(e);
    // Recorded before the checks, so that Discard also finds a triangle that fails them.
    made_.push_back(e);
    if (!check) return true;
    if (elOverlapsNeighbors(e)) {
      utMessage(MSG_WARNING, "Overlapping resulting elements");
      return false;
    }
    if (elIsIllFormed(e)) {
      utMessage(MSG_WARNING, "Ill-formed resulting elements.");
      return false;
    }
    return true;
  }

  // Between row p (m + 2 nodes) and row q (m + 1 nodes); the first and last rows, the row ends and
  // every row's last triangle are checked.
  bool Elements(const std::vector<noderec*>& p, const std::vector<noderec*>& q, int k) {
    const int m = static_cast<int>(q.size()) - 1;
    const bool edgeRow = k == 1 || k == n_;
    for (int i = 1; i <= m; ++i) {
      const bool check = edgeRow || i == 1 || i == m;
      // Both triangles list their nodes counter-clockwise, which holds because the sides were put
      // that way round first.
      if (!Triangle(q[i - 1], p[i - 1], p[i], check) || !Triangle(p[i], q[i], q[i - 1], check)) return false;
    }
    // The strip has one more triangle at side 1 than the pairs cover. In the last strip m is 0,
    // the loop does nothing and this is the only triangle.
    return Triangle(q[m], p[m], p[m + 1], true);
  }

  const PointSide &s0_, &s1_, &s2_;
  int n_;
  meshrec& mesh_;
  std::vector<elementrec*> made_;
};

}  // namespace

noderec* fpAddNodeIfNew(nodelistrec* nodes, double x, double y, double z) {
  noderec* found = nullptr;
  const double tolerance = noGetMergeTolerance();
  // The search result is compared with the squared tolerance, so it is a squared distance. A node
  // that is found keeps its own coordinates; the point's are dropped.
  if (noFindClosestNode(nodes, x, y, z, &found) <= tolerance * tolerance && found) return found;
  noderec* made = noNewListNode(nodes, false, false);
  made->x = x, made->y = y, made->z = z;
  made->value = static_cast<float>(z);
  return made;
}

fpolyrec* fpBuildRectanglePatch(fpolyrec* polygon, meshrec& mesh) {
  seUnselectAll(true);
  if (corrupt(polygon, 4)) return nullptr;
  std::vector<PointSide> s;
  if (!fpiCollectRectangleSides(polygon, nullptr, s)) return nullptr;
  PatchSides sides{pointsOf(s[0]), pointsOf(s[1]), pointsOf(s[2]), pointsOf(s[3])};
  const bool built =
      paBuildRectPatchElements(sides, &mesh.nodes, &mesh.elements, PATCH_MODE_MESSAGES | PATCH_MODE_LINEAR);
  return built ? polygon : nullptr;
}

fpolyrec* fpBuildTrianglePatch(fpolyrec* polygon, bool keepOnFailure, meshrec& mesh) {
  seUnselectAll(true);
  if (corrupt(polygon, 3)) return nullptr;
  std::vector<PointSide> s;
  if (!collectTriangleSides(polygon, s)) return nullptr;
  TrianglePatch patch(s, mesh);
  // keepOnFailure matters only from here on: a wrong side count, a bad corner or unequal sides
  // give null whatever it says.
  if (patch.Build()) return polygon;
  utMessage(MSG_WARNING, "Unable to create patch.");
  patch.Discard();
  return keepOnFailure ? polygon : nullptr;
}

bool meiPatchPolygon(fpolyrec* polygon, meshrec& scratch) {
  switch (meiCountPatchSides(polygon)) {
    // A triangular patch whose element check fails still counts as meshed here, with no elements,
    // while a rectangular one that fails doesn't.
    case 3: return fpBuildTrianglePatch(polygon, true, scratch) != nullptr;
    case 4: return fpBuildRectanglePatch(polygon, scratch) != nullptr;
    default: return false;
  }
}

farcrec* fpCreateSplitArc(coveragerec* coverage, fpolyrec* polygon, fpointrec* node, int flags, double t, double l,
                          int segments, const std::vector<double>* parameters) {
  const bool alongSides02 = flags & SPLIT_ALONG_SIDES_0_2, alongSides13 = flags & SPLIT_ALONG_SIDES_1_3;
  const bool compute = flags & SPLIT_COMPUTE_ONLY, create = flags & SPLIT_CREATE;
  if (!coverage || !polygon || !node || t < 0.0 || t > 1.0 || l < 0.0 || l > 1.0 || alongSides02 == alongSides13 ||
      compute == create)
    return nullptr;
  // Parameters are the inner points only, so they need an explicit count: 4 segments take exactly
  // 3 values.
  if (parameters && (segments < 1 || static_cast<int>(parameters->size()) != segments - 1)) return nullptr;
  if (meiCountPatchSides(polygon) != 4) {
    utMessage(MSG_INFO, "Polygon needs four edges to perform this command.");
    return nullptr;
  }
  std::vector<PointSide> sides;
  // The sides are collected even when the arc is only worked out, so the warnings about closing
  // and convexity still appear.
  if (!fpiCollectRectangleSides(polygon, node, sides) || !create) return nullptr;
  PatchSides s{pointsOf(sides[0]), pointsOf(sides[1]), pointsOf(sides[2]), pointsOf(sides[3])};
  int d = segments;
  if (d < 1) {
    // The count between those of the two sides the arc runs beside, as far across as its middle.
    const double m = (t + l) / 2.0;
    const int far = static_cast<int>(s[alongSides02 ? 2 : 3].size()) - 1;
    const int near = static_cast<int>(s[alongSides02 ? 0 : 1].size()) - 1;
    // The cast cuts off the fraction, 15.5 becoming 15, and the lower bound keeps the divisions by
    // d below valid.
    d = std::max(1, static_cast<int>(far * m + near * (1.0 - m)));
  }
  std::vector<double> across(d + 1), along(d + 1);
  for (int i = 0; i <= d; ++i) {
    // The last value is set to l itself, not computed, so rounding can't carry it past the range
    // checked above. From t = 0.2 to l = 0.6 in 4 segments the values are 0.2, 0.3, 0.4, 0.5 and
    // 0.6.
    across[i] = i == d ? l : t + (l - t) * i / d;
    along[i] = i == 0 ? 0.0 : i == d ? 1.0 : parameters ? (*parameters)[i - 1] : static_cast<double>(i) / d;
  }
  const Point3d &A = s[0].front(), &B = s[0].back(), &D = s[2].front(), &E = s[2].back();
  std::vector<Point3d> points;
  for (int i = 0; i <= d; ++i) {
    // u runs along sides 0 and 2, v along sides 3 and 1.
    const double u = alongSides02 ? along[i] : across[i], v = alongSides02 ? across[i] : along[i];
    const Point3d s0 = atFraction(s[0], u), s2 = atFraction(s[2], u);
    const Point3d s3 = atFraction(s[3], v), s1 = atFraction(s[1], v);
    const auto blend = [&](double Point3d::*c) {
      // The blend between sides 0 and 2 plus the blend between 3 and 1 counts the corners twice,
      // so their bilinear mix is taken off. At v = 0 this leaves the point of side 0, and likewise
      // on the other sides, so the arc's ends, where along is 0 and 1, fall on the boundary.
      return (1 - v) * s0.*c + v * s2.*c + (1 - u) * s3.*c + u * s1.*c -
             ((1 - u) * (1 - v) * A.*c + u * (1 - v) * B.*c + (1 - u) * v * D.*c + u * v * E.*c);
    };
    points.push_back({blend(&Point3d::x), blend(&Point3d::y), blend(&Point3d::z)});
  }
  return feCreateArcFromPoints(coverage, points.data(), static_cast<int>(points.size()));
}
