#include "map/meshgen/FeaturePatches.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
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
  return (p->x - c->x) * (q->y - c->y) - (p->y - c->y) * (q->x - c->x);
}

bool oneSign(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v > 0.0; }) ||
         std::all_of(values.begin(), values.end(), [](double v) { return v < 0.0; });
}

bool corrupt(fpolyrec* polygon, int wanted) {
  if (meiCountPatchSides(polygon) == wanted) return false;
  char text[96];
  std::snprintf(text, sizeof text, "Polygon #%d is corrupt. Unable to patch.", polygon->id);
  utMessage(MSG_ERROR, text);
  polygon->props.meshType = 0;
  return true;
}

const fpointrec* next(const PointSide& s) { return s[1]; }
const fpointrec* prev(const PointSide& s) { return s[s.size() - 2]; }
bool collapsed(const PointSide& s) { return s.size() < 2; }

// Sides 0 A->B, 1 B->E, 2 D->E, 3 A->D, counter-clockwise; false after the warning.
bool fpiCollectRectangleSides(fpolyrec* polygon, std::vector<PointSide>& s) {
  s = mePatchSides(polygon, true, 5);
  if (s.size() != 4) {
    warnPolygon(kNotClosed, polygon);
    return false;
  }
  // The walk gives consecutive sides A->B, B->E, E->D, D->A.
  std::reverse(s[2].begin(), s[2].end());
  std::reverse(s[3].begin(), s[3].end());
  // A corner's neighbours; across a collapsed side they are taken on the side beyond it.
  const double atA = turn(s[0].front(), collapsed(s[0]) ? next(s[1]) : next(s[0]), collapsed(s[3]) ? next(s[2]) : next(s[3]));
  const double atB = turn(s[0].back(), collapsed(s[1]) ? prev(s[2]) : next(s[1]), collapsed(s[0]) ? next(s[3]) : prev(s[0]));
  const double atD = turn(s[2].front(), collapsed(s[3]) ? next(s[0]) : prev(s[3]), collapsed(s[2]) ? prev(s[1]) : next(s[2]));
  const double atE = turn(s[2].back(), collapsed(s[2]) ? prev(s[3]) : prev(s[2]), collapsed(s[1]) ? prev(s[0]) : prev(s[1]));
  if (!oneSign({atA, atB, atD, atE})) {
    warnPolygon(kNotConvex, polygon);
    return false;
  }
  if (atA < 0.0) {
    std::reverse(s[0].begin(), s[0].end());
    std::reverse(s[2].begin(), s[2].end());
    std::swap(s[1], s[3]);
  }
  return true;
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
  if (at0 < 0.0) {
    std::swap(s[1], s[2]);
    for (PointSide& side : s) std::reverse(side.begin(), side.end());
  }
  return s[0].size() == s[1].size() && s[1].size() == s[2].size();
}

class TrianglePatch {
 public:
  TrianglePatch(const std::vector<PointSide>& s, meshrec& mesh)
      : s0_(s[0]), s1_(s[1]), s2_(s[2]), n_(static_cast<int>(s[0].size()) - 1), mesh_(mesh) {}

  bool Build() {
    std::vector<noderec*> previous;
    for (const fpointrec* p : s0_) previous.push_back(Node(p));
    for (int k = 1; k <= n_; ++k) {
      std::vector<noderec*> row = k == n_ ? std::vector<noderec*>{Node(s1_[n_])} : Row(k);
      if (!Elements(previous, row, k)) return false;
      previous = row;
    }
    return true;
  }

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
    std::vector<noderec*> row{Node(s2_[n_ - k])};
    const fpointrec *P0 = s0_[0], *P1 = s1_[0], *P2 = s2_[0];
    for (int j = 1; j <= m - 1; ++j) {
      const double u = static_cast<double>(j) / n_, v = static_cast<double>(k) / n_, w = 1.0 - u - v;
      const auto at = [&](double fpointrec::*c) {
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
      if (!Triangle(q[i - 1], p[i - 1], p[i], check) || !Triangle(p[i], q[i], q[i - 1], check)) return false;
    }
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
  if (!fpiCollectRectangleSides(polygon, s)) return nullptr;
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
  if (patch.Build()) return polygon;
  utMessage(MSG_WARNING, "Unable to create patch.");
  patch.Discard();
  return keepOnFailure ? polygon : nullptr;
}

bool meiPatchPolygon(fpolyrec* polygon, meshrec& scratch) {
  switch (meiCountPatchSides(polygon)) {
    case 3: return fpBuildTrianglePatch(polygon, true, scratch) != nullptr;
    case 4: return fpBuildRectanglePatch(polygon, scratch) != nullptr;
    default: return false;
  }
}
